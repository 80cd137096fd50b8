/// A list of listeners, each of which dies with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.h"

namespace brambek {

/// Synchronous and re-entrant. During an emit, listeners may be added (they hear the next one) and removed, and the
/// signal itself may be destroyed.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    void connect(const Owner& owner, Listener listener) {
        if (!state_) state_ = std::make_shared<State>();
        state_->sweep();
        state_->slots.push_back(std::make_unique<Slot>(Slot{owner.life(), std::move(listener)}));
    }

    /// Removes every listener of `owner`.
    void disconnect(const Owner& owner) {
        if (!state_) return;
        for (const auto& slot : state_->slots) {
            if (slot->life == owner.life()) slot->life = {};
        }
    }

    void clear() {
        if (!state_) return;
        for (const auto& slot : state_->slots) slot->life = {};
    }

    bool empty() const {
        if (!state_) return true;
        for (const auto& slot : state_->slots) {
            if (slot->life) return false;
        }
        return true;
    }

    void emit(Arguments... arguments) const {
        forEach([&](const Listener& listener) { listener(arguments...); });
    }

    /// Hands each living listener to `call`, for an emitter that has something to do around each one.
    template <class Call>
    void forEach(Call call) const {
        if (!state_) return;
        const Emitting emitting(state_);
        const auto& slots = emitting.state->slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->life) call(slots[i]->listener);
        }
    }

private:
    struct Slot {
        Life life;
        Listener listener;
    };

    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        int emits = 0;

        void sweep() {
            if (emits == 0) std::erase_if(slots, [](const auto& slot) { return !slot->life; });
        }
    };

    /// Keeps the slots where they are while listeners run.
    struct Emitting {
        explicit Emitting(std::shared_ptr<State> shared) : state(std::move(shared)) { ++state->emits; }
        ~Emitting() {
            --state->emits;
            state->sweep();
        }
        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> state_;
};

}  // namespace brambek

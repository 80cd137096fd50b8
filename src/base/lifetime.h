/// The lifetime rule: every callback has an owner and dies with it.
#pragma once

#include <cassert>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace brambek {

/// Tells whether an owner still lives. It may be kept for longer than the owner.
class Life {
public:
    Life() = default;
    explicit operator bool() const { return alive_ && *alive_; }
    bool operator==(const Life&) const = default;

private:
    friend class Owner;
    explicit Life(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// Something that callbacks are registered with: a node, a scene, a service. None is called after it has ended.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLife(); }

    Life life() const { return Life(alive_); }
    bool isAlive() const { return *alive_; }

protected:
    /// Ends the owner ahead of its destruction.
    void endLife() { *alive_ = false; }
    void beginNewLife() { alive_ = std::make_shared<bool>(true); }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// An owner for a batch of callbacks that are dropped together, such as the steps of one deal.
class Scope : public Owner {
public:
    /// Drops all that was registered so far. The scope can be used again at once.
    void reset() {
        endLife();
        beginNewLife();
    }
};

/// A pointer to an owner that reads as null once the owner has ended.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : target_(&target), life_(target.life()) {}
    Handle(T* target) : target_(target), life_(target ? target->life() : Life()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : target_(other.get()), life_(other.life()) {}

    T* get() const { return life_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(life_);
        return *target_;
    }
    const Life& life() const { return life_; }

private:
    T* target_ = nullptr;
    Life life_;
};

using Callback = std::function<void()>;

/// Wraps `function` so that it does nothing once `owner` has ended. For callbacks that are stored or handed on.
template <class Function>
auto ownedBy(const Owner& owner, Function function) {
    return [life = owner.life(), function = std::move(function)](auto&&... arguments) mutable {
        if (life) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace brambek

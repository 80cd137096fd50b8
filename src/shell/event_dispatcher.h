#pragma once
/// The event bus, by which features that may not know each other talk.

#include <concepts>
#include <map>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "base/signal.h"

namespace brambek {

/// An event is a plain struct with a `name`.
template <class Event>
concept BusEvent = requires {
    { Event::name } -> std::convertible_to<std::string_view>;
};

/// Synchronous and re-entrant: every listener has run when `dispatch` returns, and may have written into the event.
class EventDispatcher {
public:
    /// `listener` takes the event by reference, or nothing. It is not called after `owner` has ended.
    template <BusEvent Event, class Listener>
    void on(const Owner& owner, Listener listener) {
        signals_[typeid(Event)].connect(owner, [listener = std::move(listener)](void* event) mutable {
            if constexpr (std::is_invocable_v<Listener&, Event&>) {
                listener(*static_cast<Event*>(event));
            } else {
                listener();
            }
        });
    }

    /// Removes the listeners that `owner` has for this event.
    template <BusEvent Event>
    void off(const Owner& owner) {
        signals_[typeid(Event)].disconnect(owner);
    }

    /// Returns the event as the listeners left it.
    template <BusEvent Event>
    Event dispatch(Event event) {
        signals_[typeid(Event)].emit(&event);
        return event;
    }

private:
    std::map<std::type_index, Signal<void*>> signals_;
};

}  // namespace brambek

#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Base/Owner.h"

#include <concepts>
#include <memory>
#include <source_location>

namespace Engine {

/// All that events do whatever their arguments, compiled once.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Ends every subscription of this owner.
    void Unsubscribe(const Owner& owner);

protected:
    struct Subscription {
        virtual ~Subscription();

        LifeSign Subscriber; ///< Emptied to unsubscribe.
        std::source_location Origin;
    };

    EventBase();
    ~EventBase();

    void Add(const Owner& owner, std::unique_ptr<Subscription> subscription, std::source_location origin);

    /// Calls `deliver(subscription, context)` for each subscription in force.
    void Deliver(void (*deliver)(Subscription&, const void*), const void* context) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// Calls its handlers in order of subscription. A subscription ends with its owner.
///
/// A handler may subscribe (the newcomer hears the next raise), unsubscribe, raise again or destroy the raiser.
/// An exception that escapes a handler is logged, and the other handlers still run.
template <typename... Args>
class Event : public EventBase {
public:
    Event() = default;

    /// The handler is any callable, or a member function of the owner: `OnBeat.Subscribe(*this, &Dancer::Step)`.
    template <std::derived_from<Owner> T, typename Handler>
    void Subscribe(T& owner, Handler handler, std::source_location origin = std::source_location::current()) {
        Add(owner, std::unique_ptr<Subscription>(new Bound<T, Handler>(owner, std::move(handler))), origin);
    }

    void Raise(Args... arguments) {
        const auto call = [&](Subscription& subscription) { static_cast<Listener&>(subscription).Hear(arguments...); };
        Deliver([](Subscription& subscription, const void* it) { (*static_cast<decltype(&call)>(it))(subscription); },
                &call);
    }

private:
    struct Listener : Subscription {
        virtual void Hear(Args... arguments) = 0;
    };

    template <typename T, typename Handler>
    struct Bound final : Listener {
        Bound(T& owner, Handler handler) : Target(owner), Call(std::move(handler)) {}

        void Hear(Args... arguments) override {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (Target.*Call)(arguments...);
            else
                Call(arguments...);
        }

        T& Target;
        Handler Call;
    };
};

}

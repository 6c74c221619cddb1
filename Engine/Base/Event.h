#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Base/Owner.h"

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <source_location>

namespace Engine {

/// Calls its handlers in order of subscription. A subscription ends with its owner.
///
/// A handler may subscribe (the newcomer hears the next raise), unsubscribe, raise again or destroy the raiser.
/// An exception that escapes a handler is logged, and the other handlers still run.
template <typename... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(const Owner& owner, std::function<void(Args...)> handler,
                   std::source_location origin = std::source_location::current()) {
        if (!_state)
            _state = std::make_shared<State>();
        _state->DropEnded();
        _state->Slots.push_back({owner.Sign(), std::move(handler), origin});
    }

    /// Subscribes a member function: `drum.OnBeat.Subscribe(*this, &Dancer::HandleBeat)`.
    template <std::derived_from<Owner> T, typename Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T& owner, Method method, std::source_location origin = std::source_location::current()) {
        Subscribe(
            owner, [&owner, method](Args... arguments) { (owner.*method)(arguments...); }, origin);
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Owner& owner) {
        if (!_state)
            return;
        const LifeSign sign = owner.Sign();
        for (Slot& slot : _state->Slots)
            if (slot.Subscriber == sign)
                slot.Subscriber = {};
        _state->DropEnded();
    }

    void Raise(Args... arguments) {
        const std::shared_ptr<State> state = _state; // outlives this event, should a handler destroy it
        if (!state)
            return;
        ++state->Raises;
        for (std::size_t i = 0, count = state->Slots.size(); i < count; ++i) {
            const Slot& slot = state->Slots[i];
            if (!slot.Subscriber.IsAlive())
                continue;
            try {
                slot.Handler(arguments...);
            } catch (...) {
                Log::Exception(std::current_exception(), slot.Origin);
            }
        }
        --state->Raises;
    }

private:
    struct Slot {
        LifeSign Subscriber;
        std::function<void(Args...)> Handler;
        std::source_location Origin;
    };

    struct State {
        std::deque<Slot> Slots; // a deque, so that a running handler stays in place when another subscribes
        int Raises = 0;         // under way

        void DropEnded() {
            if (Raises == 0)
                std::erase_if(Slots, [](const Slot& slot) { return !slot.Subscriber.IsAlive(); });
        }
    };

    std::shared_ptr<State> _state;
};

}

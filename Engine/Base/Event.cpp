/*
 * Keeps an event's subscriptions in a shared state and walks them on each raise. Ending a
 * subscription only empties its life sign; the entry itself is erased later, and only while no
 * raise is under way, so a handler may unsubscribe without shifting the entries being walked.
 */
#include "Engine/Base/Event.h"

#include <vector>

namespace Engine {

struct EventBase::State {
    std::vector<std::unique_ptr<Subscription>> Subscriptions;
    int Raises = 0; // under way

    void DropEnded() {
        if (Raises == 0)
            std::erase_if(Subscriptions, [](const auto& subscription) { return !subscription->Subscriber.IsAlive(); });
    }
};

EventBase::Subscription::~Subscription() = default;
EventBase::EventBase() = default;
EventBase::~EventBase() = default;

void EventBase::Add(const Owner& owner, std::unique_ptr<Subscription> subscription, std::source_location origin) {
    if (!_state)
        _state = std::make_shared<State>();
    subscription->Subscriber = owner.Sign();
    subscription->Origin = origin;
    _state->DropEnded();
    _state->Subscriptions.push_back(std::move(subscription));
}

void EventBase::Unsubscribe(const Owner& owner) {
    if (!_state)
        return;
    const LifeSign sign = owner.Sign();
    for (const auto& subscription : _state->Subscriptions)
        if (subscription->Subscriber == sign)
            subscription->Subscriber = {};
    _state->DropEnded();
}

void EventBase::Deliver(void (*deliver)(Subscription&, const void*), const void* context) const {
    const std::shared_ptr<State> state = _state; // outlives this event, should a handler destroy it
    if (!state)
        return;
    ++state->Raises;
    // The count is fixed before the first handler runs: with two entries and a third added
    // meanwhile, the loop still stops at two. An index stays valid when that addition reallocates
    // the vector, where an iterator would not.
    for (std::size_t i = 0, count = state->Subscriptions.size(); i < count; ++i) {
        Subscription& subscription = *state->Subscriptions[i];
        if (!subscription.Subscriber.IsAlive())
            continue;
        try {
            deliver(subscription, context);
        } catch (...) {
            Log::Exception(std::current_exception(), subscription.Origin);
        }
    }
    --state->Raises;
}

}

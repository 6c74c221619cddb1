/*
 * Checks that an event survives what its handlers do while it is raised: changing subscriptions,
 * raising again, destroying the event and throwing.
 */
#include "Engine/Base/Event.h"
#include "Tests/Support/LogWatch.h"

#include <gmock/gmock.h>

namespace Engine {

TEST(Event, HandlersMayChangeTheSubscriptionsWhileItIsRaised) {
    Event<> event;
    Owner first, second, third, newcomer;
    std::string calls;
    event.Subscribe(first, [&] {
        calls += '1';
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        for (int i = 0; i < 100; ++i) // enough to make the list grow under the running handler
            event.Subscribe(newcomer, [&, i] { calls += i == 0 ? "n" : ""; });
    });
    event.Subscribe(second, [&] { calls += '2'; });
    event.Subscribe(third, [&] { calls += '3'; });

    event.Raise();
    // The second handler was removed before its turn and stays silent, and the newcomers have to
    // wait for the next raise.
    EXPECT_EQ(calls, "13");
    event.Raise();
    EXPECT_EQ(calls, "133n");
}

TEST(Event, AHandlerMayRaiseAgainOrDestroyTheRaiserOrItsOwnOwner) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Owner>();
    Owner survivor;
    std::vector<int> heard;
    event->Subscribe(*doomed, [&](int depth) {
        // Ends this handler's own subscription, so the raise below reaches the survivor alone and
        // does not recurse without end. The survivor hears 1 first, then 0 from the outer raise,
        // which goes on although the event is destroyed.
        doomed.reset();
        event->Raise(depth + 1);
        event.reset();
    });
    event->Subscribe(survivor, [&](int depth) { heard.push_back(depth); });

    event->Raise(0);
    EXPECT_THAT(heard, testing::ElementsAre(1, 0));
}

TEST(Event, AFailingHandlerIsLoggedWithItsPlaceAndTheOthersRun) {
    const Tests::LogWatch log("EventTests.cpp");
    Event<> event;
    Owner owner;
    bool reached = false;
    event.Subscribe(owner, [] { throw std::runtime_error("cassé"); });
    // The same owner as the failing handler: one failure does not silence the owner's others.
    event.Subscribe(owner, [&] { reached = true; });
    event.Raise();
    EXPECT_TRUE(reached);
    EXPECT_EQ(log.Count(), 1);
}

}

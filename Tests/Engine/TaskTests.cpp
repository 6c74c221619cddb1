#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

class Walker final : public Component {
public:
    explicit Walker(std::string& story) : _story(story) {}

    Task<> Walk(float seconds) {
        const Farewell farewell{*this};
        _story += "start ";
        const int steps = co_await Step(seconds);
        _story += fmt::format("walked{} ", steps);
    }

    Task<int> Step(float seconds) {
        co_await Seconds(seconds);
        co_return 3;
    }

    Task<> Follow(Walker& guide) {
        const Farewell farewell{*this};
        co_await guide.Step(1);
        _story += "arrived ";
    }

    Task<> Stumble(bool atOnce) {
        if (!atOnce)
            co_await NextFrame();
        throw std::runtime_error("trébuché");
    }

    Task<> Catch(bool atOnce) {
        try {
            co_await Stumble(atOnce);
        } catch (const std::runtime_error&) {
            _story += "caught ";
        }
    }

    Task<> Vanish() {
        co_await NextFrame();
        Object().Destroy();
        _story += "destroyed ";
        co_await NextFrame();
        _story += "haunting ";
    }

private:
    /// Reads its component, so the sanitizer objects if the component is freed first.
    struct Farewell {
        Walker& Owner;
        ~Farewell() { Owner._story += "left "; }
    };

    std::string& _story;
};

struct TaskTest : testing::Test {
    std::string Story;
    Tests::Stage Stage;

    Walker& Add() { return Stage.Scene().Create("walker").Add<Walker>(Story); }
};

}

TEST_F(TaskTest, StartsAtOnceAndWaitsInGameTime) {
    Add().Walk(1);
    EXPECT_EQ(Story, "start ");
    Stage.Seconds(0.9);
    Stage.Scene().Time().SetScale(0);
    Stage.Seconds(5);
    EXPECT_EQ(Story, "start ");
    Stage.Scene().Time().SetScale(1);
    Stage.Seconds(0.15);
    EXPECT_EQ(Story, "start walked3 left ");
}

TEST_F(TaskTest, IsCancelledWithItsOwnerOrWhenStopped) {
    Walker& doomed = Add();
    doomed.Walk(1);
    doomed.Object().Destroy();
    Routine stopped = Add().Walk(1);
    EXPECT_TRUE(stopped.IsRunning());
    stopped.Stop();
    Add().Vanish();
    Stage.Seconds(2);
    EXPECT_EQ(Story, "start start destroyed left left ");
}

TEST_F(TaskTest, IsCancelledWithTheTaskThatItAwaits) {
    Walker& guide = Add();
    const Routine following = Add().Follow(guide);
    guide.Destroy();
    Stage.Seconds(2);
    EXPECT_EQ(Story, "left ");
    EXPECT_FALSE(following.IsRunning());
}

TEST_F(TaskTest, AnExceptionGoesToTheWaiterOrElseToTheLog) {
    const Tests::LogWatch log("trébuché");
    for (const bool atOnce : {true, false}) {
        Add().Catch(atOnce);
        Add().Stumble(atOnce);
        const Routine kept = Add().Stumble(atOnce);
        Stage.Frames();
        EXPECT_EQ(log.Count(), atOnce ? 2 : 4);
    }
    EXPECT_EQ(Story, "caught caught ");
    EXPECT_THAT(log.Entries().back().Origin, testing::HasSubstr("Stumble"));
}

}

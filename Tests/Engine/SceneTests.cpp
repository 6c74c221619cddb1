#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its hooks, and does what it is told in its update.
class Probe final : public Component {
public:
    Probe(std::vector<std::string>& story, std::string name) : _story(story), _name(std::move(name)) {}

    std::function<void()> Act = [] {};

private:
    void Tell(const char* hook) { _story.push_back(_name + " " + hook); }
    void Start() override { Tell("start"); }
    void FixedUpdate() override { Tell("fixed"); }
    void LateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    void Update() override {
        Act();
        Tell("update");
    }

    std::vector<std::string>& _story;
    std::string _name;
};

struct SceneTest : testing::Test {
    std::vector<std::string> Story;
    Tests::Stage Stage;

    Probe& Add(Object& object) { return object.Add<Probe>(Story, object.Name()); }
    Probe& Add(const char* name) { return Add(Stage.Scene().Create(name)); }
};

}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrderOfCreation) {
    Add("a");
    Add("b");
    Stage.Host().SetFrameSeconds(0.025);
    Stage.Frames();
    EXPECT_THAT(Story,
                ElementsAre("a start", "b start", "a fixed", "b fixed", "a update", "b update", "a late", "b late"));
}

TEST_F(SceneTest, AStallIsNotCaughtUpWithoutLimitAndAPauseStopsTheSteps) {
    Add("a");
    Stage.Host().SetFrameSeconds(5);
    Stage.Frames();
    EXPECT_THAT(std::ranges::count(Story, "a fixed"), testing::AllOf(testing::Ge(9), testing::Le(10)));

    Story.clear();
    Stage.Scene().Time().SetScale(0);
    Stage.Frames();
    EXPECT_THAT(Story, ElementsAre("a update", "a late"));
    EXPECT_FLOAT_EQ(Stage.Scene().Time().UnscaledNow(), 10);
}

TEST_F(SceneTest, AnObjectDestroyedInItsOwnUpdateFinishesItAndRunsNoMore) {
    Probe& parent = Add("parent");
    const Handle<Probe> child = Add(parent.Object().CreateChild("child"));
    Stage.Frames();
    Story.clear();

    parent.Act = [&] {
        parent.Object().Destroy();
        EXPECT_FALSE(child);
        EXPECT_FALSE(Add(parent.Object().CreateChild("orphan")).IsAlive());
    };
    Stage.Host().SetFrameSeconds(0.001);
    Stage.Frames(2);
    EXPECT_THAT(Story, ElementsAre("parent disable", "parent destroy", "child disable", "child destroy",
                                   "orphan destroy", "parent update"));
    EXPECT_EQ(Stage.Scene().Find<Probe>(), nullptr);
    EXPECT_THROW(child->Act(), std::logic_error);
}

TEST_F(SceneTest, WhatADestructorDestroysOrCreatesIsHandledLikeTheRest) {
    Probe& early = Add("early");
    Probe& keeper = Add("keeper");
    Probe& late = Add(Stage.Scene().Create("nest").CreateChild("late"));
    const std::shared_ptr<void> witness = std::make_shared<int>();
    early.Act = late.Act = [witness] {};
    const auto lastWill = [&](void*) {
        early.Object().Destroy();
        late.Destroy();
        Add("heir");
    };
    keeper.Act = [will = std::shared_ptr<void>(nullptr, lastWill)] {};
    keeper.Object().Destroy();
    Stage.Frames();
    EXPECT_EQ(witness.use_count(), 1) << "both are freed by the end of the frame";

    Story.clear();
    Stage.Frames();
    EXPECT_THAT(Story, testing::AllOf(testing::Contains("heir update"), testing::Each(testing::StartsWith("heir"))));
}

TEST_F(SceneTest, AnInactiveParentSilencesItsChildren) {
    Object& parent = Stage.Scene().Create("parent");
    const Probe& child = Add(parent.CreateChild("child"));
    parent.SetActive(false);
    Stage.Frames(2);
    EXPECT_THAT(Story, ElementsAre("child disable"));
    parent.SetActive(true);
    EXPECT_TRUE(child.IsActive());
}

TEST_F(SceneTest, AnExceptionInAnUpdateIsLoggedWithItsOriginAndTheFrameGoesOn) {
    const Tests::LogWatch log("cassé");
    Add("a").Act = [] { throw std::runtime_error("cassé"); };
    Add("b");
    Stage.Frames();
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Exception);
    EXPECT_THAT(log.Entries()[0].Origin, HasSubstr("Probe::Update on \"a\""));
    EXPECT_THAT(Story, testing::Contains("b update"));
}

TEST_F(SceneTest, ChildrenFollowTheirParentsPlacement) {
    Object& parent = Stage.Scene().Create("parent").SetPosition({1, 1}).SetLocalScale({2, 3}).SetRotation(90);
    Object& child = parent.CreateChild("child").SetLocalPosition({1, 1});
    EXPECT_LT(glm::distance(child.Position(), Vec2(-2, 3)), 1e-5);
    child.SetPosition({1, 5});
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec2(2, 0)), 1e-5);
}

}

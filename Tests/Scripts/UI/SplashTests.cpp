#include "Scripts/UI/SplashView.h"
#include "Tests/Support/InterfaceStage.h"

#include <gmock/gmock.h>

namespace Kovalune::UI {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

/// A splash with no art, and the real time at which each of its events came.
class Splash : public testing::Test, public Tests::InterfaceStage, public Engine::Owner {
protected:
    Splash() {
        Opening.OnGong.Subscribe(*this, [this] { Hear("gong"); });
        Opening.OnTitle.Subscribe(*this, [this] { Hear("title"); });
        Opening.OnFinished.Subscribe(*this, [this] { Hear("end"); });
        Opening.AttachTo(Root());
    }

    void Hear(std::string event) { Heard.emplace_back(std::move(event), Scene().Time().UnscaledNow()); }
    static auto At(const char* event, float seconds) { return Pair(event, FloatNear(seconds, 0.04f)); }

    SplashView Opening{Scene().Time(), {}, nullptr, nullptr};
    std::vector<std::pair<std::string, float>> Heard;
};

TEST_F(Splash, PlaysOnRealTimeAndRemovesItself) {
    Scene().Time().SetScale(0);
    Opening.Play(false);
    Seconds(1);
    EXPECT_FALSE(Inspect().Shows("KOVALUNE"));
    Seconds(1.2);
    EXPECT_THAT(Inspect().Texts(), ElementsAre("KOVALUNE", "Personne n'est dedans."));
    Seconds(2);
    EXPECT_THAT(Heard, ElementsAre(At("gong", 0.1f), At("title", 1.1f), At("end", 2.85f)));
    EXPECT_TRUE(Root().Children().empty());
}

TEST_F(Splash, IsBriefForThoseWhoKnowIt) {
    Opening.Play(true);
    Seconds(2);
    EXPECT_THAT(Heard, ElementsAre(At("gong", 0.05f), At("title", 0.5f), At("end", 1.3f)));
}

TEST_F(Splash, ATapSkipsToTheFadeButNeverBack) {
    Opening.Play(false);
    Tap({540, 900});
    Seconds(0.2);
    Tap({540, 900});
    Seconds(1);
    EXPECT_THAT(Heard, ElementsAre(At("gong", 0), At("title", 0), At("end", 0.35f)));
}

TEST_F(Splash, IsNotSwallowedByAStall) {
    Opening.Play(false);
    Host().SetFrameSeconds(5);
    Frames(3);
    EXPECT_THAT(Heard, ElementsAre(testing::Key("gong")));
}

}
}

#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/View.h"
#include "Tests/Support/InterfaceStage.h"
#include "Tests/Support/LogWatch.h"

#include <gmock/gmock.h>

namespace Engine::UI {

namespace {

using testing::ElementsAre;

struct ControlTest : testing::Test {
    Tests::InterfaceStage Stage;
    Element& Root = Stage.Root();
    std::vector<std::string> Story;

    Button& AddButton(Element& parent, const std::string& text) {
        return parent.Add<Button>(text, [this, text] { Story.push_back(text); }).Height(100);
    }

    /// 500 high, over 30 buttons of 100.
    ScrollView& AddList() {
        ScrollView& list = Root.Add<ScrollView>().Height(500);
        for (int i = 0; i < 30; ++i)
            AddButton(list.Content(), std::to_string(i));
        return list;
    }
};

TEST_F(ControlTest, AClickIsAPressAndAReleaseOnAnEnabledButton) {
    Button& button = AddButton(Root, "oui").PressedScale(0.5f);
    Stage.Panel().OnTap.Subscribe(Root, [&] { Story.emplace_back("tap"); });
    Stage.Tap({5, 5});
    EXPECT_THAT(Story, ElementsAre("tap", "oui")) << "even at the edge, from which the pressed button shrinks";

    Story.clear();
    Stage.Press({500, 50});
    EXPECT_EQ(button.CurrentScale().x, 0.5f);
    Stage.MoveTo({500, 300});
    EXPECT_EQ(button.CurrentScale().x, 1);
    Stage.Release();

    Stage.Press({500, 50});
    Stage.Host().Send(AppEvent::WentToBackground);
    Stage.Release();

    Stage.Press({500, 50});
    button.Displayed(false);
    Stage.Release();

    button.Displayed(true).SetEnabled(false);
    Stage.Tap("oui");
    EXPECT_THAT(Story, ElementsAre());
}

TEST_F(ControlTest, PickingFindsTheTopmostTakerThroughTransformsAndClips) {
    Element& below = Root.Add().Absolute().Size(200, 200).TakesPointer();
    Element& frame = Root.Add().Absolute().Size(100, 100).Clip();
    Element& above = frame.Add().Absolute().Left(50).Size(100, 100).TakesPointer();
    Root.Add<Label>("voile").FillParent();
    Element& turned = Root.Add().Absolute().Left(500).Size(200, 20).Origin({0, 0}).Rotate(90).Scale(2).TakesPointer();

    Panel& panel = Stage.Panel();
    EXPECT_EQ(panel.Pick({25, 50}), &below);
    EXPECT_EQ(panel.Pick({75, 50}), &above);
    EXPECT_EQ(panel.Pick({125, 50}), &below);
    EXPECT_EQ(panel.Pick({480, 390}), &turned);
    EXPECT_EQ(panel.Pick({600, 10}), nullptr);
    EXPECT_TRUE(panel.TakesTouchAt({10, 1160}));
    EXPECT_FALSE(panel.TakesTouchAt({10, 10}));

    below.BringToFront();
    EXPECT_EQ(panel.Pick({75, 50}), &below);
}

TEST_F(ControlTest, AnActionMayDestroyItsOwnButtonOrThrow) {
    Element& list = Root.Add();
    const std::string longText(40, 'x');
    const Handle<Button> button = list.Add<Button>("refaire", [&, longText] {
        list.Clear();
        list.Add<Button>("casser", [] { throw std::runtime_error("broken action"); });
        Story.push_back(longText);
    });
    Stage.Tap("refaire");
    EXPECT_FALSE(button);
    EXPECT_THAT(Story, ElementsAre(longText));

    const Tests::LogWatch watch("broken action");
    Stage.Tap("casser");
    Stage.Tap("casser");
    EXPECT_EQ(watch.Count(), 2u);
}

TEST_F(ControlTest, ADragFromAButtonScrollsAndCoasts) {
    ScrollView& list = AddList();
    Stage.Press({500, 450});
    Stage.MoveTo({500, 150}, 10);
    EXPECT_NEAR(list.Offset(), 300 - PointerRouter::DragThreshold, 1);
    Stage.Release();
    Stage.Seconds(0.3);
    EXPECT_GT(list.Offset(), 500);

    Stage.Tap({500, 250});
    EXPECT_FALSE(list.IsMoving()) << "a touch stops a flying list";
    EXPECT_THAT(Story, ElementsAre());

    const float offset = list.Offset();
    Stage.Press({500, 450});
    Stage.MoveTo({500, 330}, 3);
    Stage.Seconds(0.3);
    Stage.Release();
    Stage.Seconds(0.5);
    EXPECT_NEAR(list.Offset(), offset + 100, 1) << "a finger that rested throws nothing";

    Stage.Tap("29");
    EXPECT_THAT(Story, ElementsAre("29"));
}

TEST_F(ControlTest, TheEndsOfAListStretchAndSpringBack) {
    ScrollView& list = AddList();
    Stage.Press({500, 50});
    Stage.MoveTo({500, 450}, 5);
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    Stage.Release();
    Stage.Seconds(1);
    EXPECT_EQ(list.Offset(), 0);

    list.SetOffset(2000);
    Stage.Press({500, 450});
    Stage.MoveTo({500, 50}, 3);
    Stage.Release();
    EXPECT_TRUE(Stage.Until([&] { return !list.IsMoving(); }, 2));
    EXPECT_EQ(list.Offset(), 2500);

    Stage.Host().Controls().Scroll(100);
    Stage.Seconds(1);
    EXPECT_NEAR(list.Offset(), 0, 0.01);
}

TEST_F(ControlTest, ASliderInAListKeepsOnlySidewaysDrags) {
    ScrollView& list = Root.Add<ScrollView>().Height(500);
    Slider& slider = list.Content().Add<Slider>().MarginTop(300).MarginBottom(2000);
    std::vector<float> heard;
    slider.OnChanged.Subscribe(Root, [&](float value) { heard.push_back(value); });
    slider.SetValue(0.5f);
    Stage.Frames();

    Stage.Press(slider.PointOf(0.5f));
    Stage.MoveTo(slider.PointOf(0.75f));
    Stage.MoveTo({2000, 0});
    Stage.Release();
    Stage.Tap(slider.PointOf(0));
    EXPECT_THAT(heard, testing::Pointwise(testing::FloatNear(0.001f), {0.75f, 1.0f, 0.0f}));
    EXPECT_EQ(list.Offset(), 0);

    Stage.Press(slider.PointOf(0.3f));
    Stage.MoveTo(slider.PointOf(0.3f) - Vec2(0, 200), 20);
    Stage.Release();
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_GT(list.Offset(), 100);
}

TEST_F(ControlTest, AToggleTellsOnlyThePlayersChanges) {
    Toggle& toggle = Root.Add<Toggle>();
    std::vector<bool> heard;
    toggle.OnChanged.Subscribe(Root, [&](bool isOn) { heard.push_back(isOn); });
    toggle.SetValue(true);
    Stage.Tap(toggle);
    Stage.Tap(toggle);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(ControlTest, AFieldEditsByCharactersWithinItsLength) {
    TextField& field = Root.Add<TextField>(6);
    auto edit = [&](std::initializer_list<Key> keys, std::string_view typed = {}) {
        for (const Key key : keys)
            Stage.Host().Controls().PressKey(key);
        Stage.Frames();
        Stage.Host().Controls().Type(typed);
        Stage.Frames();
        return field.Text();
    };
    EXPECT_EQ(edit({}, "non"), "");

    Stage.Tap(field);
    EXPECT_EQ(edit({Key::Backspace, Key::Delete, Key::Left}, "aéɔb"), "aéɔb");
    EXPECT_EQ(edit({Key::Left, Key::Backspace}, "X"), "aéXb");
    EXPECT_EQ(edit({Key::Home, Key::Right, Key::Delete, Key::End, Key::Right}, "!"), "aXb!");
    Stage.Host().SetClipboard("  è\n\xFFùtrop");
    EXPECT_EQ(edit({Key::Home, Key::Paste}, "z"), "èùaXb!");

    Stage.Tap({1, 10});
    EXPECT_EQ(edit({Key::Delete}), "ùaXb!");
    Stage.Tap({500, 900});
    EXPECT_EQ(edit({Key::Delete}), "ùaXb!");
    EXPECT_EQ(field.SetText("123456789").Text(), "123456");
}

TEST_F(ControlTest, StepsRunInRealTimeWhileAttached) {
    Stage.Scene().Time().SetScale(0);
    auto loose = std::make_unique<Element>();
    int ticks = 0;
    const StepId ticking = loose->Every(70, [&] { ++ticks; });
    loose->After(300, [&] { Story.emplace_back("later"); });
    loose->After(0, [&] { Story.emplace_back("next"); });
    Stage.Seconds(1);
    EXPECT_THAT(Story, ElementsAre());

    Element& element = Root.Add(std::move(loose)).Displayed(false);
    Stage.Seconds(0.25);
    EXPECT_THAT(Story, ElementsAre("next"));
    Stage.Seconds(0.5);
    element.Cancel(ticking);
    Stage.Seconds(0.5);
    EXPECT_EQ(ticks, 10);

    element.Every(16, [&] {
        element.Destroy();
        Story.emplace_back("end");
    });
    element.Every(16, [&] { Story.emplace_back("too late"); });
    Stage.Seconds(0.5);
    EXPECT_THAT(Story, ElementsAre("next", "later", "end"));
}

TEST_F(ControlTest, ATransitionIsNotRestartedByItsOwnTarget) {
    Element& toast = Root.Add().Opacity(0).OpacityTransition(0.2f);
    std::vector<float> opacities;
    for (int frame = 0; frame < 13; ++frame) {
        toast.Opacity(1);
        Stage.Frames();
        opacities.push_back(toast.CurrentOpacity());
    }
    EXPECT_LT(opacities.front(), 0.3f);
    EXPECT_TRUE(std::is_sorted(opacities.begin(), opacities.end()));
    EXPECT_EQ(opacities.back(), 1);
}

TEST_F(ControlTest, AViewTakesItsTreeWithItAndCoveredButtonsAreOutOfReach) {
    struct Veil : View {
        Veil() : View(std::make_unique<Element>()) { Root().FillParent().TakesPointer(); }
    };
    AddButton(Root, "dessous");
    {
        Veil veil;
        veil.AttachTo(Root);
        EXPECT_FALSE(Stage.Inspect().ReachButton("dessous"));
    }
    EXPECT_TRUE(Stage.Inspect().ReachButton("dessous"));
}

}

}

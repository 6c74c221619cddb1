/*
 * Plays the opening along a single timeline. Each Segment gives the progress of one movement, and
 * Apply sets every element from the time alone, except for the spin, which adds up from step to
 * step. The constructor sets the first pose, Play starts the timer, and Tick moves the time on,
 * raises the sound cues and ends the show. Skip only moves the time forward, so the same Tick
 * finishes the job.
 */
#include "Scripts/UI/SplashView.h"

#include "Engine/Base/GameTime.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/UI/SplashLayout.h"

#include <utility>

namespace Kovalune::UI {

using namespace UiKit;
using Engine::Sprite;

namespace {

/// A stretch of the splash's time.
struct Segment {
    // Seconds must be above zero, as At divides by it. For EyesFlee, a time of 0.225 gives 0.5.
    float Start, Seconds;

    /// How much of it has passed at `t`, from 0 to 1.
    float At(float t) const { return Engine::Clamp01((t - Start) / Seconds); }
};

constexpr Segment EyesFlee{0.05f, 0.35f};
constexpr Segment Pop{0.1f, 0.5f};
constexpr Segment CapAppears{0.55f, 0.2f};
// SplashLayout has an Ascent as well, the distance against this stretch of time. That is why its
// names are brought in function by function and PoseGuardian spells out the one it wants.
constexpr Segment Ascent{0.6f, 1};
constexpr Segment SpinSlows{0.7f, 0.9f};
constexpr Segment TitleSlides{1.1f, 0.5f};
constexpr Segment MottoAppears{1.55f, 0.5f};
// Ends the show at 2.85 seconds of the splash's time, which is about 1.3 real seconds at
// BriefPace.
constexpr Segment FadeOut{2.5f, 0.35f};

constexpr float BriefPace = 2.2f;
constexpr int StepMilliseconds = 16;
constexpr float MaxStepSeconds = 0.1f; // so that a stall at start-up does not swallow the show
constexpr float MaxFramesPerSecond = 36;

float EaseOut(float x) {
    return x * (2 - x);
}

/// Overshoots by about a tenth before it settles.
float EaseOutBack(float x) {
    const float left = x - 1;
    // The test returns an exact 0 before the start, which PoseGuardian relies on to keep the
    // figure hidden. The peak, about 1.1, comes near x = 0.58.
    return x <= 0 ? 0 : 1 + left * left * (2.7f * left + 1.7f);
}

/// A picture on the stage's middle line.
Element& AddPart(Element& stage, const Sprite* sprite, float width, float height, float bottom) {
    Element& part = stage.Add(Picture(sprite, width, height)).Absolute().Left(Percent(50)).MarginLeft(-width / 2);
    return part.Bottom(bottom);
}

/// One layer of the guardian, whose feet stand in the light.
Element& AddFigure(Element& stage, const Sprite* sprite) {
    using namespace SplashLayout;
    // The picture's bottom edge is at 460 - 0.14 * 640 = 370.4, which puts the feet at 460. The
    // origin is at the feet too, so that stretching the figure leaves them in place.
    return AddPart(stage, sprite, GuardianWidth, GuardianHeight, LightFoot - GuardianBaseShare * GuardianHeight)
        .Origin({0.5f, 1 - GuardianBaseShare});
}

Element& AddEyes(Element& stage) {
    using namespace SplashLayout;
    Element& eyes = stage.Add(Row()).Absolute().Left(0).Right(0).Top(EyesTop).JustifyContent(Justify::Center);
    for (int i = 0; i < 2; ++i) {
        Element& eye = eyes.Add().Size(EyeWidth, EyeHeight).MarginX(EyeMargin).Background(EyeTone).Rounded(32);
        eye.JustifyContent(Justify::Center).AlignItems(Align::Center);
        eye.Add().Size(PupilWidth, PupilHeight).Background(Night).Rounded(9);
    }
    return eyes;
}

}

// The list of frames is copied, but not the sprites it points to, which must outlive the view, as
// must the clock.
SplashView::SplashView(const Engine::GameTime& time, std::span<const Sprite* const> spinFrames, const Sprite* cap,
                       const Sprite* flame)
    : View(Layer("Démarrage")), _time(time), _frames(spinFrames.begin(), spinFrames.end()) {
    using namespace SplashLayout;
    Root().TakesPointer().Background(Night);
    Root().OnPointerDown.Subscribe(*this, [this](Engine::Vec2) { Skip(); });

    // The stage is centred on the page and scaled, about its centre, to the page's width.
    Element& stage = Root().Add().Absolute().Size(Width, Height).Left(Percent(50)).Top(Percent(50));
    stage.MarginLeft(-Width / 2).MarginTop(-Height / 2);
    // Width alone sets the scale: a page 540 wide gives 0.5, whatever its height.
    Root().OnGeometryChanged.Subscribe(*this, [this, &stage] { stage.Scale(Root().Bounds().Width / Width); });
    AddPart(stage, Core::ProceduralSprites::SoftGlow(), GlowSize, GlowSize, LightFoot - GlowSize / 2).Tint(GlowTone);
    _eyes = &AddEyes(stage);
    _body = &AddFigure(stage, _frames.empty() ? nullptr : _frames.front());
    _cap = &AddFigure(stage, cap);
    AddPart(stage, nullptr, LampWidth, LampHeight, LampBottom).Background(LampWood).Rounded(LampRadius);
    _flame = &AddPart(stage, flame, FlameWidth, FlameHeight, FlameBottom).Origin({0.5f, 1});
    _title = &stage.Add(Title("KOVALUNE", 104)).Absolute().Left(0).Right(0).Top(Percent(14));
    _motto = &stage.Add(Text("Personne n'est dedans.", 42, WithAlpha(Palette::Ivory, 0.85f))).Centered().Italic();
    _motto->Absolute().Left(0).Right(0).Top(Percent(22));
    // Hides the figure, the cap, the title and the motto before the first tick, so that none of
    // them flashes up.
    Apply(0, 0);
}

void SplashView::Play(bool brief) {
    _pace = brief ? BriefPace : 1;
    // Set before the timer starts, or the first step would also count the time since the view was
    // built.
    _last = _time.UnscaledNow();
    Root().Every(StepMilliseconds, [this] { Tick(); });
}

void SplashView::Skip() {
    // The max keeps a tap during the fade from turning it back: at 2.7 the time stays 2.7.
    _elapsed = std::max(_elapsed, FadeOut.Start);
}

void SplashView::Tick() {
    const float now = _time.UnscaledNow();
    // The cap is on real time, before the pace: a stall of five seconds moves the show by 0.1, or
    // by 0.22 when brief.
    const float delta = _pace * std::min(now - std::exchange(_last, now), MaxStepSeconds);
    _elapsed += delta;
    // The exchange marks the cue as given, so it is raised once. After an early Skip both cues are
    // overdue and come in the same tick.
    if (_elapsed >= Pop.Start && !std::exchange(_gong, true))
        OnGong.Raise();
    if (_elapsed >= TitleSlides.Start && !std::exchange(_titled, true))
        OnTitle.Raise();
    Apply(_elapsed, delta);
    // Comes after Apply, which writes to elements that go with the root.
    if (FadeOut.At(_elapsed) >= 1) {
        Root().Destroy();
        OnFinished.Raise();
    }
}

void SplashView::Apply(float t, float delta) {
    // The two waves run at different speeds, so the flicker does not look like a plain pulse. The
    // flame's origin is at its foot, which stays put.
    _flame->Scale({1 + 0.08f * std::sin(40 * t), 1 + 0.06f * std::sin(-33 * t)});

    const float fled = EyesFlee.At(t);
    _eyes->Opacity(1 - fled).Translate({0, -SplashLayout::EyesRise * fled});

    PoseGuardian(t, delta);

    const float slid = EaseOut(TitleSlides.At(t));
    _title->Opacity(slid).Translate({0, SplashLayout::TitleRise * (1 - slid)});
    _motto->Opacity(MottoAppears.At(t));

    Root().Opacity(1 - FadeOut.At(t));
}

void SplashView::PoseGuardian(float t, float delta) {
    const float height = std::max(EaseOutBack(Pop.At(t)), 0.0f);
    // A single frame has nothing to turn, and with none the size minus one below would wrap round.
    if (height > 0 && _frames.size() > 1) {
        const auto count = static_cast<float>(_frames.size());
        // The speed falls from 36 frames a second to none between 0.7 and 1.6. With 12 frames,
        // 11.9 plus a step of 0.576 wraps to 0.476.
        _framePosition = Engine::Repeat(_framePosition + (1 - SpinSlows.At(t)) * MaxFramesPerSecond * delta, count);
        _body->Picture(_frames[std::min(static_cast<std::size_t>(_framePosition), _frames.size() - 1)]);
    }

    // Negative is up. The body and the cap share this lift and the same height, so the cap stays
    // on the head.
    const Engine::Vec2 lift{0, -SplashLayout::Ascent * Engine::SmoothStep(Ascent.At(t))};
    _body->Opacity(height > 0 ? 1 : 0).Scale({1, height}).Translate(lift);
    _cap->Opacity(CapAppears.At(t)).Scale({1, height}).Translate(lift);
}

}

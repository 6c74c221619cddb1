/*
 * Runs the whole show from one clock, which Update moves on by each frame's time. Begin has to
 * come first: it builds the stage, the captions and the overlay and takes the camera, and Update
 * then uses them and the drum without testing them. Each frame the clock picks a scene, and the
 * scene, its local time and the drum's beat are packed into one moment that the drum, the sounds,
 * the stage, the camera and the overlay all read. Close returns what was borrowed and destroys the
 * object, whether the clock has run out or the player has skipped.
 */
#include "Scripts/Festival/FestivalShow.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/Music/RhythmLibrary.h"
#include "Scripts/Festival/Overlay/FestivalView.h"
#include "Scripts/Festival/Stage/FestivalStage.h"
#include "Scripts/Village/VillageCameraFraming.h"

namespace Kovalune::Festival {

using namespace Engine;
using Core::SoundId;

namespace {

/// A slow frame slows the show down rather than skip a part of it.
constexpr float MaxStepSeconds = 0.1f;
constexpr float FadeSeconds = 0.8f;

// The camera waits in the sky behind the map, then comes down to the square.
constexpr float SkyHeight = 9;
constexpr float DescentSeconds = 4.2f;

/// Room in the sprite atlas for every frame of every dancer, and for the square.
constexpr std::size_t StageAtlasPages = 14;

// PlayRhythm passes this to the drum on every frame, so the drum can swell within an act without
// its rhythm being started again.
float IntensityOf(const FestivalMoment& moment) {
    switch (moment.Act()) {
    case FestivalAct::Square: return moment.Share();
    case FestivalAct::Kovalune: return 0.4f + 0.6f * moment.Share();
    case FestivalAct::Credits: return 0.45f;
    default: return 1;
    }
}

// At 0.2 s into the road, opening is 1 - 0.2 / 0.8 = 0.75. The road closes in black and the square
// opens in black, so the change from map to stage happens unseen.
float Darkness(const FestivalMoment& moment) {
    const float opening = Clamp01(1 - moment.Local / FadeSeconds);
    const float closing = Clamp01(1 - (moment.Scene.Duration - moment.Local) / FadeSeconds);
    switch (moment.Act()) {
    case FestivalAct::Road: return std::max(opening, closing);
    case FestivalAct::Square: return opening;
    case FestivalAct::Credits: return closing;
    default: return 0;
    }
}

// The road holds the height from which the square starts its descent. After 4.2 s the share given
// to Ease passes 1, so the camera stays down only as long as Ease holds its end value there.
float CameraHeight(const FestivalMoment& moment) {
    switch (moment.Act()) {
    case FestivalAct::Road: return SkyHeight;
    case FestivalAct::Square: return SkyHeight * (1 - FestivalMoment::Ease(moment.Local / DescentSeconds));
    default: return 0;
    }
}

}

// Defined here because the header only declares FestivalStage and FestivalView, and a unique_ptr
// needs the complete type to delete what it owns.
FestivalShow::FestivalShow() = default;
FestivalShow::~FestivalShow() = default;

Engine::UI::View& FestivalShow::Begin(const FestivalCast& cast, Core::DrumConductor& drum, Camera& stageCamera,
                                      PlaySound play) {
    _play = std::move(play);
    _villageCount = static_cast<int>(cast.Villages.size());
    _captions = FestivalCaptions::For(cast);

    TakeCamera(stageCamera);
    _stage = std::make_unique<FestivalStage>(Object().CreateChild("Grande place").SetPosition(StagePlace),
                                             FestivalArt::Load(Scene().Assets()), cast, StageFrame::For(stageCamera));

    _view = std::make_unique<FestivalView>(cast.Villages);
    _view->OnSkip.Subscribe(*this, &FestivalShow::Close);

    _drum = drum;
    // The beat number comes only through this event, so the last one heard is kept for Update to
    // pair with the drum's phase.
    drum.OnBeat.Subscribe(*this, [this](int beat) { _beat = beat; });
    return *_view;
}

void FestivalShow::Close() {
    if (!IsAlive())
        return;
    if (_view && _view->HasRoot())
        _view->Root().Destroy();
    if (_camera) {
        _camera->SetBackground(_cameraColor);
        // MoveCamera keeps the camera switched off during the road, so a skip at that point must
        // switch it on again.
        _camera->SetEnabled(true);
    }
    if (_framing)
        _framing->SetEnabled(true); // which brings the camera back to the village
    Scene().System<RenderSettings>().AtlasPages = 0;
    Object().Destroy();
    OnFinished.Raise();
}

// A jump past the end is held at Duration(), and the next Update closes the show. A jump over the
// whole dawn leaves the rooster silent, since PlaySounds looks only at the current act.
void FestivalShow::JumpTo(float seconds) {
    _time = std::clamp(seconds, 0.0f, FestivalProgramme::Duration());
}

void FestivalShow::Update() {
    if (_time > 0) // once the opening's black is on the screen, which hides the stall
        Scene().System<RenderSettings>().AtlasPages = StageAtlasPages;
    const float delta = std::min(Time().Delta(), MaxStepSeconds);
    _time += delta;
    if (_time >= FestivalProgramme::Duration()) {
        // Nothing below may run after this, because Close has destroyed the show's object.
        Close();
        return;
    }

    const FestivalScene& scene = FestivalProgramme::At(_time);
    // The phase is read before PlayRhythm, so on the frame that starts a new rhythm the moment
    // still carries the old one.
    const FestivalMoment moment{scene, _time - scene.Start, delta, _beat, _drum->Phase()};
    PlayRhythm(moment);
    PlaySounds(moment);
    _stage->Tick(moment);
    MoveCamera(moment);
    TickView(moment);
}

// Keeps what Close has to give back. The village's framing, if there is one, is switched off so
// that it does not compete with MoveCamera for the camera's position.
void FestivalShow::TakeCamera(Camera& camera) {
    _camera = camera;
    _cameraColor = camera.Background();
    _framing = camera.Object().Find<Village::VillageCameraFraming>();
    if (_framing)
        _framing->SetEnabled(false);
}

void FestivalShow::PlayRhythm(const FestivalMoment& moment) {
    namespace RhythmLibrary = Core::Music::RhythmLibrary;
    const std::string_view rhythm = moment.Scene.RhythmAt(moment.Local);
    // Begin is called only on a change. _act is empty until the first frame, which therefore
    // starts the drum, and comparing the act too lets two acts with the same rhythm differ in
    // tempo.
    if (_act != moment.Act() || _rhythm != rhythm) {
        _act = moment.Act();
        _rhythm = rhythm;
        _drum->Begin(moment.Scene.BeatsPerMinute, RhythmLibrary::Find(rhythm),
                     rhythm == RhythmLibrary::Ambient ? Core::DrumMode::Ambient : Core::DrumMode::Night);
    }
    _drum->SetIntensity(IntensityOf(moment));
    // Comes after the start above, so that a jump straight past the fall, which starts the
    // credits' drum on this same frame, still ends with it stopped.
    if (moment.HasFallen())
        _drum->Stop();
}

void FestivalShow::PlaySounds(const FestivalMoment& moment) {
    using namespace FestivalProgramme;
    switch (moment.Act()) {
    case FestivalAct::Road:
        // A village rings once it is fully lit. The counter takes the newest count, so a jump over
        // several villages rings a single bell.
        if (const int lit = FloorToInt(VillagesLit(moment)); lit > _villagesLit) {
            _villagesLit = lit;
            _play(SoundId::Bell, 0.35f);
        }
        break;
    case FestivalAct::Kovalune:
        // Counts from 1. A bar lasts 240 / 126 = 1.9 s, so 4 s into the act gives 2 + 1 = 3. The
        // upper bound prevents a tenth gong if the act outlasts its nine bars.
        if (const int shown = FloorToInt(moment.Local / SecondsPerKovalune) + 1;
            shown <= KovaluneCount && shown > _kovaluneShown) {
            _kovaluneShown = shown;
            _play(SoundId::Gong, 0.8f);
            _play(SoundId::Crowd, shown == KovaluneCount ? 1 : 0.5f);
        }
        break;
    case FestivalAct::Dawn:
        // The exchange runs only once the time test has passed, so the flag is not used up before
        // the crow is due.
        if (moment.Local >= CrowAt && !std::exchange(_crowed, true))
            _play(SoundId::Rooster, 1);
        break;
    case FestivalAct::Credits:
        if (moment.HasFallen() && !std::exchange(_fell, true))
            _play(SoundId::StrawFall, 1);
        break;
    default: break;
    }
}

void FestivalShow::MoveCamera(const FestivalMoment& moment) {
    // The map hides the whole stage. Left undrawn until then, its pictures are loaded behind the black of the fade.
    _camera->SetEnabled(moment.Act() != FestivalAct::Road);
    _camera->Object().SetPosition(StagePlace + Vec2(0, CameraHeight(moment)));
    _camera->SetOrthographicSize(_stage->Frame().HalfHeight);
    _camera->SetBackground(Lerp(Backdrop::NightZenith, Backdrop::DawnZenith, moment.Dawn()));
}

void FestivalShow::TickView(const FestivalMoment& moment) {
    _view->ShowRoad(moment.Act() == FestivalAct::Road, VillagesLit(moment), moment.Delta);
    _view->Darken(Darkness(moment));

    // The end is exclusive, so of two captions that meet, only the later one matches at the joint.
    const auto caption = std::ranges::find_if(
        _captions, [this](const FestivalCaption& each) { return each.Start <= _time && _time < each.End; });
    if (caption == _captions.end())
        _view->HideCaption();
    else
        _view->ShowCaption(*caption, _time);
}

float FestivalShow::VillagesLit(const FestivalMoment& moment) const {
    using namespace FestivalProgramme;
    // At 3.2 s the result is 1.4 / 0.56 = 2.5: two villages lit and the third halfway. Before the
    // opening is over the division is negative and is held at 0.
    return std::clamp((moment.Local - RoadOpening) / SecondsPerVillage, 0.0f, static_cast<float>(_villageCount));
}

}

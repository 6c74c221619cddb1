/*
 * Films the night's trance and offers it for sharing. The recorder exists only where the host
 * supports it, so _clips may stay null, and the calls then do nothing and HasClip is false.
 */
#include "Scripts/App/Clips/TranceClipRecorder.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Training/NightTips.h"

namespace Kovalune::App {

namespace NightTips = Run::Training::NightTips;

void GameFlow::BuildClips() {
    if (Clips::TranceClipRecorder::IsSupported(Host()))
        _clips = std::make_unique<Clips::TranceClipRecorder>(Scene());
}

void GameFlow::NewClipRun() {
    if (_clips)
        _clips->NewRun();
}

void GameFlow::FilmNight() {
    // With recording switched off, this ends any filming still under way instead of merely not
    // starting.
    if (_clips && _profile.Settings.RecordClips)
        _clips->BeginNight(_director.Guardian(), _director.Waves());
    else
        StopFilming();
}

void GameFlow::StopFilming() {
    if (_clips)
        _clips->EndNight();
}

bool GameFlow::HasClip() const {
    return _clips && _clips->HasClip();
}

GameFlow::Lines GameFlow::WithClipTip(Lines lines) {
    // HasClip is asked first, so the tip is not used up when there is nothing to share.
    if (HasClip() && TakeTip(NightTips::FilmedTrance))
        lines.emplace_back(NightTips::FilmedTrance.Text);
    return lines;
}

GameFlow::Actions GameFlow::WithShare(Actions actions) {
    if (HasClip())
        actions.push_back(Secondary("Partager ma transe", &GameFlow::ShareTrance));
    return actions;
}

void GameFlow::ShareTrance() {
    // Needs a clip: WithShare adds the button that leads here only when there is one.
    const std::string message = "Ma plus belle transe dans KOVALUNE, le gardien de la nuit. Personne n'est dedans.";
    _clips->Share(HasSite() ? message + " " + Site() : message);
}

}

#pragma once

#include "Scripts/UI/GameScreen.h"

namespace Engine {
class Host;
}

namespace Kovalune::Run::Progress {
struct PlayerProfile;
}

namespace Kovalune::UI {

/// The player's settings, the online copy of the game and its recovery, help, and starting again from zero.
class SettingsScreen final : public GameScreen {
public:
    /// The host lends its clipboard and tells the app's version.
    SettingsScreen(Engine::Host& host, bool canRecordClips);

    Engine::Event<> OnBack;
    Engine::Event<float> OnMusicChanged; ///< From 0 to 1, all the while the thumb moves.
    Engine::Event<float> OnSfxChanged;
    Engine::Event<bool> OnVibrationChanged;
    Engine::Event<bool> OnBeatRingChanged;
    Engine::Event<bool> OnRecordClipsChanged;
    Engine::Event<bool> OnShareStatsChanged;
    Engine::Event<> OnResetRequested;
    Engine::Event<std::string_view> OnRecoverRequested; ///< Carries the code as it was typed.
    Engine::Event<> OnContact;
    Engine::Event<> OnPrivacy;

    /// Sets every control without raising anything, and hides the recovery code.
    void Refresh(const Run::Progress::PlayerProfile& profile, std::string_view cloudStatus, bool hasLegalPages);
    void ShowCloudStatus(std::string_view status);

private:
    Slider& AddSlider(Element& parent, std::string_view label, Engine::Event<float>& changed);
    Toggle& AddToggle(Element& parent, std::string_view label, Engine::Event<bool>& changed);
    void FillOnlineCopy(Element& body);
    void FillHelp(Element& body);
    void RevealCode(bool isRevealed);

    Engine::Host& _host;
    Slider* _music;
    Slider* _sfx;
    Toggle* _vibration;
    Toggle* _beatRing;
    Toggle* _recordClips;
    Toggle* _shareStats;
    Label* _playerCode;
    Label* _cowries;
    Label* _cloudStatus;
    Label* _recoveryCode;
    Button* _showCode;
    Button* _copyCode;
    TextField* _restoreField;
    Element* _legalLinks;
    std::string _code; // the recovery code, without hyphens
};

}

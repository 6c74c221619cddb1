/*
 * Lays out the settings as a scrolling column of cards and turns each control into an event,
 * leaving it to the listeners to change or save anything. The constructor builds the controls once
 * and keeps pointers to those that change later; Refresh then fills them from the profile. The
 * recovery code is held plain in _code and formatted only when it is shown or copied. Every
 * Refresh hides it again.
 */
#include "Scripts/UI/SettingsScreen.h"

#include "Engine/Host/Host.h"
#include "Scripts/Run/Online/RecoveryCode.h"
#include "Scripts/Run/Progress/PlayerProfile.h"

namespace Kovalune::UI {

using namespace UiKit;
namespace RecoveryCode = Run::Online::RecoveryCode;

namespace {

constexpr Engine::Color PlainText = WithAlpha(Palette::Ivory, 0.85f);
constexpr Engine::Color HintText = WithAlpha(Palette::Ivory, 0.7f);
constexpr Engine::Color SmallPrint = WithAlpha(Palette::Ivory, 0.55f);

/// A recovery code's sixteen signs, and room for separators.
constexpr int RestoreFieldLength = 24;

std::unique_ptr<Label> Heading(std::string_view text) {
    return Text(text, 38, Palette::Straw, true);
}

void FillAbout(Element& body) {
    constexpr std::string_view About =
        "Le Kovalune est le gardien de la nuit du sud du Bénin, notamment chez les Gun et les Tofin. "
        "Ce jeu s'inspire de son image publique, de ses tambours et des villes du pays, sans prétendre révéler ce qui "
        "appartient à la confrérie. Les noms des villages sont donnés dans les langues locales.";
    body.Add(Heading("À propos"));
    body.Add(Text(About, 28, PlainText)).MarginTop(10);
    body.Add(Text("Police Inter, sous licence SIL Open Font License 1.1.", 24, SmallPrint)).MarginTop(12);
}

}

// The header gives the control pointers no initial value, so each must be set by the end of this
// constructor, here or in the Fill methods, before Refresh uses them. The order of the calls is
// the order of the cards on the page. The host is kept by reference and must outlive the screen.
SettingsScreen::SettingsScreen(Engine::Host& host, bool canRecordClips) : GameScreen("Réglages", 1), _host(host) {
    Root().Add(Header("Réglages", Raising(OnBack), _cowries));
    Element& page = Root().Add<ScrollView>().Grow().Content();

    Element& sound = Body(page.Add(Card(1)));
    _music = &AddSlider(sound, "Tambours", OnMusicChanged);
    _sfx = &AddSlider(sound, "Effets", OnSfxChanged);

    Element& aids = Body(page.Add(Card(3)));
    _vibration = &AddToggle(aids, "Vibrations", OnVibrationChanged);
    _beatRing = &AddToggle(aids, "Cercle du tambour autour du Kovalune", OnBeatRingChanged);
    _recordClips = &AddToggle(aids, "Filmer les transes pour les partager", OnRecordClipsChanged);
    // The parent is the row made by AddToggle, so the label disappears with its toggle. The toggle
    // itself still exists, which lets Refresh set it without a check.
    _recordClips->Parent()->Displayed(canRecordClips);

    FillOnlineCopy(Body(page.Add(Card(2))));
    _playerCode = &Body(page.Add(Card(4))).Add(Text("", 28, PlainText)).MarginTop(10);
    FillHelp(Body(page.Add(Card(6))));
    FillAbout(Body(page.Add(Card(5))));
    page.Add(Secondary("Recommencer de zéro", Raising(OnResetRequested))).MarginTop(12);
}

void SettingsScreen::Refresh(const Run::Progress::PlayerProfile& profile, std::string_view cloudStatus,
                             bool hasLegalPages) {
    _cowries->SetText(std::to_string(profile.Cowries));
    const Run::Progress::GameSettings& settings = profile.Settings;
    _music->SetValue(settings.MusicVolume);
    _sfx->SetValue(settings.SfxVolume);
    _vibration->SetValue(settings.Vibration);
    _beatRing->SetValue(settings.BeatRing);
    _recordClips->SetValue(settings.RecordClips);
    _shareStats->SetValue(settings.ShareStats);
    _playerCode->SetText("Code joueur : " + profile.SupportCode());
    _legalLinks->Displayed(hasLegalPages);

    // A mistyped code stays there to be mended, until the account changes.
    if (_code != profile.Account.RecoveryCode) {
        // Comes before the calls below, which read _code. It starts empty, so a first profile
        // without a code counts as no change.
        _code = profile.Account.RecoveryCode;
        _restoreField->SetText("");
    }
    // Goes through RevealCode rather than clearing the label alone, so that the button's wording
    // goes back to "Afficher" too.
    RevealCode(false);
    // Without a code there is nothing to show or copy, so both buttons are disabled.
    SetEnabled(*_showCode, !_code.empty());
    SetEnabled(*_copyCode, !_code.empty());
    ShowCloudStatus(cloudStatus);
}

// Separate from Refresh so that a new status can be shown without hiding a code the player is
// reading.
void SettingsScreen::ShowCloudStatus(std::string_view status) {
    _cloudStatus->SetText(status);
}

// The handler holds the event by reference, so the event has to live as long as the slider's
// subscription. The callers here pass events that are members of this screen.
Slider& SettingsScreen::AddSlider(Element& parent, std::string_view label, Engine::Event<float>& changed) {
    parent.Add(Text(label, 32));
    Slider& slider = parent.Add<Slider>(Controls()).Height(48).MarginTop(8).MarginBottom(22);
    slider.OnChanged.Subscribe(*this, [&changed](float value) { changed.Raise(value); });
    return slider;
}

// The label takes the spare width and gives way when it is long, which leaves the toggle its place
// at the end of the row. Keep the toggle a direct child of that row: the constructor hides the row
// through Parent.
Toggle& SettingsScreen::AddToggle(Element& parent, std::string_view label, Engine::Event<bool>& changed) {
    Element& row = parent.Add(Row()).AlignItems(Align::Center).MarginBottom(18);
    row.Add(Text(label, 32)).Grow().Shrink();
    Toggle& toggle = row.Add<Toggle>(Controls()).MarginRight(16);
    toggle.OnChanged.Subscribe(*this, [&changed](bool isOn) { changed.Raise(isOn); });
    return toggle;
}

void SettingsScreen::FillOnlineCopy(Element& body) {
    constexpr std::string_view Advice = "Ton code de reprise permet de retrouver ta partie sur un autre téléphone. "
                                        "Note le en lieu sûr et ne le donne à personne.";
    body.Add(Heading("Sauvegarde en ligne"));
    _cloudStatus = &body.Add(Text("", 28, PlainText)).MarginTop(10);
    body.Add(Text(Advice, 26, HintText)).MarginTop(14);
    _recoveryCode = &body.Add(Text("", 40, Palette::Trance, true)).MarginTop(14).LetterSpacing(4);

    Element& buttons = body.Add(Row()).MarginTop(14);
    // No flag records whether the code is visible: the label's text is the state. Empty means
    // hidden, so the click reveals it; otherwise it hides it.
    _showCode = &buttons.Add(Small("Afficher mon code", [this] { RevealCode(_recoveryCode->Text().empty()); }));
    // Reads _code at the time of the click and not the label, so copying works while the code is
    // hidden and follows a change of account.
    _copyCode = &buttons.Add(Small("Copier", [this] { _host.SetClipboard(RecoveryCode::Format(_code)); }));
    _copyCode->MarginLeft(16);

    body.Add(Text("Reprendre une partie", 32, Palette::Ivory, true)).MarginTop(28);
    body.Add(Text("Tape le code de seize signes de ton ancien téléphone.", 26, HintText)).MarginTop(8);
    const auto recover = [this](std::string_view typed) { OnRecoverRequested.Raise(typed); };
    // Kept so that Refresh can empty the field when the account's code changes. The limit of 24
    // leaves eight places beyond the sixteen signs.
    _restoreField = &AddCodeEntry(body, 12, RestoreFieldLength, "Reprendre", recover);
}

void SettingsScreen::FillHelp(Element& body) {
    body.Add(Heading("Aide et vie privée"));
    body.Add(Spacer(14));
    _shareStats =
        &AddToggle(body, "Envoyer les plantages et les bilans de nuit, sans nom ni numéro", OnShareStatsChanged);
    body.Add(Small("Écrire au créateur", Raising(OnContact))).AlignSelf(Align::Start);
    // The row is kept so that Refresh can hide the link when there are no legal pages to open.
    _legalLinks = &body.Add(Row()).MarginTop(16);
    _legalLinks->Add(Small("Confidentialité", Raising(OnPrivacy)));
    body.Add(Text("Version " + _host.App().Version, 24, SmallPrint)).MarginTop(18);
}

// The code and the button's wording change together here. Setting the label elsewhere would leave
// the button offering the wrong action.
void SettingsScreen::RevealCode(bool isRevealed) {
    _recoveryCode->SetText(isRevealed ? RecoveryCode::Format(_code) : "");
    _showCode->SetText(isRevealed ? "Cacher mon code" : "Afficher mon code");
}

}

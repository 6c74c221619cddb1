/*
 * Runs the festival that awaits once every village is completed. GoToFestival either opens it for
 * the first time, which marks the profile and adds the gift, or plays it again. Both ways share
 * PlayFestival, and the action passed to it decides where the player lands when the show ends: on
 * the gift message or back in the library.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Panel.h"
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Festival/FestivalShow.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Online/VeilleurName.h"

namespace Kovalune::App {

using Run::Cosmetics::CosmeticDefinition;

int GameFlow::VillagesAtPeace() const {
    return static_cast<int>(std::ranges::count_if(_data.Villages.Villages(), [this](const auto& village) {
        return _profile.ProgressOf(village.FrenchName).Completed;
    }));
}

bool GameFlow::FestivalAwaits() const {
    // The flag makes the opening happen once; from then on GoToFestival only replays the show.
    return !_profile.FestivalOpened && VillagesAtPeace() == std::ssize(_data.Villages.Villages());
}

const CosmeticDefinition* GameFlow::FestivalGift() const {
    const auto cloths = _data.Cosmetics.All();
    const auto gift = std::ranges::find_if(cloths, &CosmeticDefinition::IsFestivalGift);
    return gift == cloths.end() ? nullptr : &*gift;
}

void GameFlow::OpenFestival() {
    _profile.FestivalOpened = true;
    if (const CosmeticDefinition* gift = FestivalGift())
        _profile.AddCosmetic(gift->Id);
    // Saved before the show starts, so that quitting in the middle loses neither the opening nor
    // the gift.
    Save();
    PlayFestival([this] { PresentFestivalGifts(); });
}

void GameFlow::GoToFestival() {
    if (FestivalAwaits())
        OpenFestival();
    else
        PlayFestival([this] { ReturnToLibrary(); });
}

void GameFlow::PlayFestival(Action then) {
    _season.reset();
    Enter(GameState::Festival);
    // Null hides every page and leaves the village in view, with the camera on and no veil.
    ShowOnly(nullptr);

    _festival = Scene().Create("Fête").Add<Festival::FestivalShow>();
    _festival->OnFinished.Subscribe(*this, std::move(then));
    const auto play = [this](Core::SoundId sound, float gain) { _sound.Play(sound, gain); };
    _festival->Begin(Cast(), _director.Drum(), *_camera, play).AttachTo(Scene().System<Engine::UI::Panel>().Root());
}

/// The player's own guardian closes the parade.
Festival::FestivalCast GameFlow::Cast() const {
    Festival::FestivalCast cast;
    cast.Villages = _data.Villages.Villages();
    // Compared by address, which works as long as SelectedGuardian refers into this same
    // collection. The chosen guardian is skipped here and added after the loop, so it appears
    // once.
    for (const auto& guardian : _data.Guardians.All())
        if (&guardian != &SelectedGuardian())
            cast.Kovalune.push_back(&guardian);
    cast.Kovalune.push_back(&SelectedGuardian());
    cast.Veilleur = Run::Online::VeilleurName::Compose(_profile.Account.NameTitle, _profile.Account.NamePlace);
    return cast;
}

void GameFlow::PresentFestivalGifts() {
    GoHome();
    if (!_ui->Home.IsVisible())
        return; // a required update stands in the way

    const CosmeticDefinition* gift = FestivalGift();
    Actions actions;
    if (gift) {
        // EquipCloth accepts the gift because OpenFestival has already added it to the profile.
        const auto wear = [this, gift] {
            EquipCloth(*gift);
            GoHome();
        };
        actions.push_back({"Porter : " + gift->DisplayName, wear});
    }
    actions.push_back(Secondary("Accueil", &GameFlow::GoHome));
    // The first button is the main one: wearing the gift when there is one, otherwise going home.
    actions.front().Primary = true;
    Present("Gardien des vingt villages", "La nuit du pays est entre de bonnes mains.",
            {gift ? "Cadeau de la fête : " + gift->DisplayName : "",
             "Dans les classements, ton nom peut finir par « des vingt villages ».",
             "La fête se revoit dans la bibliothèque, au rayon des masques."},
            actions);
}

}

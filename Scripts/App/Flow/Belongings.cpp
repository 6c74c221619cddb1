/*
 * Applies what the player owns and prefers: settings, look, purchases and the reset. A purchase
 * spends cowries first, and only then changes and saves the profile; the page that sold it is
 * refreshed whether or not it went through. The sound, the drum and the guardian's visual keep
 * their own copy of what they are given, so a change in the profile shows only after ApplySettings
 * or ApplyLook.
 */
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/Flow/OnlineServices.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Feedback/Haptics.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Scripts/Run/Guardians/GuardianCollection.h"
#include "Scripts/Run/NightDirector.h"

namespace Kovalune::App {

using Run::Cosmetics::CosmeticDefinition;
using Run::Guardians::GuardianCharacter;
namespace GuardianCollection = Run::Guardians::GuardianCollection;

// Must run again whenever _profile is replaced, also because telemetry is given the player's id
// here. RecordClips is not passed on: FilmNight reads it from the profile.
void GameFlow::ApplySettings() {
    const Run::Progress::GameSettings& settings = _profile.Settings;
    _director.Drum().SetVolume(settings.MusicVolume);
    _sound.SetVolume(settings.SfxVolume);
    Feedback::Haptics::Of(Scene()).SetEnabled(settings.Vibration);
    _director.GuardianVisual().SetShowBeatRing(settings.BeatRing);
    _online->Telemetry.Configure(settings.ShareStats, _profile.PlayerId);
}

void GameFlow::ApplyLook() {
    const GuardianCharacter& guardian = SelectedGuardian();
    Guardian::GuardianVisual& visual = _director.GuardianVisual();
    visual.SetGuardian(guardian.SpinFrames, guardian.Pile, guardian.AuraColor, guardian.CapLift, guardian.CapScale);
    visual.SetCap(EquippedCap());
}

const GuardianCharacter& GameFlow::SelectedGuardian() const {
    return *GuardianCollection::Selected(_profile, _data.Guardians);
}

// An equipped id that the collection does not know falls back to the default cloth; without a
// default either, the cap is null.
const Engine::Sprite* GameFlow::EquippedCap() const {
    const CosmeticDefinition* cloth = _data.Cosmetics.Find(_profile.EquippedCloth);
    if (!cloth)
        cloth = _data.Cosmetics.Default();
    return cloth ? cloth->Cap : nullptr;
}

void GameFlow::ConfirmReset() {
    Present("Recommencer de zéro ?", "Tes cauris, tes villages ouverts et tout ce que tu as acheté seront effacés.", {},
            {Primary("Tout effacer", &GameFlow::ResetProgress), Secondary("Annuler", &GameFlow::ShowSettings)});
}

/// The save replaces the stored profile in one step: were it to fail, the account would still be on the disk.
void GameFlow::ResetProgress() {
    // Only the id, the account and the friends are carried over. Everything else, settings
    // included, returns to what NewProfile gives, which is why both Apply calls follow.
    Run::Progress::PlayerProfile fresh = NewProfile(_data);
    fresh.PlayerId = _profile.PlayerId;
    fresh.Account = _profile.Account;
    fresh.Friends = _profile.Friends;
    _profile = std::move(fresh);
    Save();
    ApplySettings();
    ApplyLook();
    GoHome();
}

void GameFlow::UnlockVillage(const Village::VillageDefinition& village) {
    if (_profile.TrySpend(village.UnlockPrice)) {
        _profile.UnlockVillage(village.FrenchName);
        Save();
    }
    _ui->Map.Refresh(_data.Villages, _profile);
}

void GameFlow::BuyCloth(const CosmeticDefinition& item) {
    if (_profile.TrySpend(item.Price)) {
        _profile.AddCosmetic(item.Id);
        // Wears the cloth at once. The item must be added before, as EquipCloth turns down what is
        // not owned; it also does the saving and the refresh for this branch.
        EquipCloth(item);
    } else {
        RefreshStoreScreens();
    }
}

void GameFlow::EquipCloth(const CosmeticDefinition& item) {
    if (!_profile.Owns(item.Id))
        return;
    _profile.EquippedCloth = item.Id;
    Save();
    ApplyLook();
    RefreshStoreScreens();
}

void GameFlow::UnlockBo(const Run::Bo::BoDefinition& bo) {
    if (_profile.TrySpend(bo.UnlockPrice)) {
        _profile.UnlockBo(bo.Id);
        Save();
    }
    RefreshStoreScreens();
}

void GameFlow::SelectGuardian(const GuardianCharacter& guardian) {
    if (_profile.SelectGuardian(guardian.Id)) {
        Save();
        ApplyLook();
    }
    RefreshStoreScreens();
}

void GameFlow::BuyGuardianWithCowries(const GuardianCharacter& guardian) {
    if (GuardianCollection::TryBuyWithCowries(_profile, guardian)) {
        Save();
        ApplyLook();
    }
    RefreshStoreScreens();
}

std::string GameFlow::VillageName(std::string_view key) const {
    const Village::VillageDefinition* village = _data.Villages.Find(key);
    // A key without a village, or a village without a local name, is shown as the key itself.
    return village && !village->LocalName.empty() ? village->LocalName : std::string(key);
}

UI::GuardianOffer GameFlow::Offer() {
    // The pointer to _profile stays good after a reset or a recovery, because both assign a new
    // game into the same member.
    return {
        .Profile = &_profile,
        .VillageName = [this](std::string_view key) { return VillageName(key); },
        .Select = [this](const GuardianCharacter& guardian) { SelectGuardian(guardian); },
        .BuyWithCowries = [this](const GuardianCharacter& guardian) { BuyGuardianWithCowries(guardian); },
    };
}

void GameFlow::RefreshStoreScreens() {
    // A hidden page is skipped, since ShowShop and ShowConfrerie refresh theirs before showing it.
    if (_ui->Shop.IsVisible())
        _ui->Shop.Refresh(_data.Cosmetics, _data.Bo, _data.Guardians, Offer());
    if (_ui->Confrerie.IsVisible())
        _ui->Confrerie.Refresh(_data.Guardians, Offer());
}

}

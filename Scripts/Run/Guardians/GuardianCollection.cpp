/*
 * Grants, sells and selects guardians by changing the profile, with the roster as a read-only
 * catalogue. Ownership and selection are kept as ids, which `Find` turns back into guardians.
 * Granting rewards again is harmless, since a guardian already owned is passed over.
 */
#include "Scripts/Run/Guardians/GuardianCollection.h"

namespace Kovalune::Run::Guardians::GuardianCollection {

using Progress::PlayerProfile;

namespace {

bool CanJoin(const PlayerProfile& profile, const GuardianCharacter& guardian) {
    return !guardian.Id.empty() && !profile.OwnsGuardian(guardian.Id);
}

}

void Sync(PlayerProfile& profile, const GuardianRoster& roster) {
    for (const std::string& id : roster.FreeIds())
        profile.AddGuardian(id);
    for (const Progress::VillageProgress& progress : profile.Villages)
        if (progress.Completed)
            WelcomeRewards(profile, roster, progress.Village);

    // The selection is checked last, so that a guardian given just above can stay selected. With
    // an empty roster the selection becomes empty.
    if (!roster.Find(profile.SelectedGuardian) || !profile.OwnsGuardian(profile.SelectedGuardian))
        profile.SelectedGuardian = roster.Default() ? roster.Default()->Id : "";
}

// Looks the id up without asking whether the profile owns it; that check belongs to `Sync`.
const GuardianCharacter* Selected(const PlayerProfile& profile, const GuardianRoster& roster) {
    const GuardianCharacter* selected = roster.Find(profile.SelectedGuardian);
    return selected ? selected : roster.Default();
}

std::vector<const GuardianCharacter*> WelcomeRewards(PlayerProfile& profile, const GuardianRoster& roster,
                                                     std::string_view village) {
    std::vector<const GuardianCharacter*> newcomers;
    for (const GuardianCharacter* guardian : roster.RewardsOf(village)) {
        if (CanJoin(profile, *guardian)) {
            profile.AddGuardian(guardian->Id);
            newcomers.push_back(guardian);
        }
    }
    return newcomers;
}

bool TryBuyWithCowries(PlayerProfile& profile, const GuardianCharacter& guardian) {
    // Spending comes last in the chain, so no cowries are asked for a guardian that is not for
    // sale or is already owned.
    if (guardian.Unlock != GuardianUnlock::Cowries || !CanJoin(profile, guardian) ||
        !profile.TrySpend(guardian.CowriePrice))
        return false;
    profile.AddGuardian(guardian.Id);
    profile.SelectGuardian(guardian.Id);
    return true;
}

}

#pragma once

#include "Scripts/Run/Guardians/GuardianRoster.h"
#include "Scripts/Run/Progress/PlayerProfile.h"

/// How a profile comes to own guardians, and which one it plays.
namespace Kovalune::Run::Guardians::GuardianCollection {

/// Gives the free guardians and those of every village at peace, and mends a selection that cannot be played.
void Sync(Progress::PlayerProfile& profile, const GuardianRoster& roster);

/// Null only with an empty roster.
const GuardianCharacter* Selected(const Progress::PlayerProfile& profile, const GuardianRoster& roster);

/// Gives the guardians of this village's peace, and lists those that are new.
std::vector<const GuardianCharacter*> WelcomeRewards(Progress::PlayerProfile& profile, const GuardianRoster& roster,
                                                     std::string_view village);

/// A guardian that is bought is selected at once. A refusal changes nothing.
bool TryBuyWithCowries(Progress::PlayerProfile& profile, const GuardianCharacter& guardian);

}

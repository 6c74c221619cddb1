#pragma once

#include "Engine/Base/Enum.h"

#include <array>

namespace Kovalune::Core {

/// Every sound of the game.
enum class SoundId {
    DrumLow,
    DrumHigh,
    Bell,
    BellLow,
    Shaker,
    Owl,
    Rooster,
    Whoosh,
    LampOut,
    PerfectChime,
    Crowd,
    WoodToc,
    CordLost,
    StrawFall,
    UiTap,
    Gong,
    IronScrap,
    WoodHigh,
    WoodLow,
    Kpezin,
    Calabash,
    TalkingDrum,
    Horn,
};

constexpr auto EnumNames(SoundId) {
    return std::array{"DrumLow",   "DrumHigh",     "Bell",    "BellLow", "Shaker",   "Owl",         "Rooster", "Whoosh",
                      "LampOut",   "PerfectChime", "Crowd",   "WoodToc", "CordLost", "StrawFall",   "UiTap",   "Gong",
                      "IronScrap", "WoodHigh",     "WoodLow", "Kpezin",  "Calabash", "TalkingDrum", "Horn"};
}

inline constexpr std::size_t SoundCount = Engine::EnumCount<SoundId>;

/// The sound's place in a table of `SoundCount` entries. A value that names no sound counts as the interface's tap.
constexpr std::size_t IndexOf(SoundId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < SoundCount ? index : static_cast<std::size_t>(SoundId::UiTap);
}

}

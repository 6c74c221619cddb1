#pragma once

#include "Engine/Base/Enum.h"

#include <array>
#include <span>
#include <string_view>

namespace Kovalune::Festival {

/// In the order of the programme.
enum class FestivalAct { Road, Square, Kovalune, Egungun, Gelede, Round, Dawn, Credits };

constexpr auto EnumNames(FestivalAct) {
    return std::array{"Road", "Square", "Kovalune", "Egungun", "Gelede", "Round", "Dawn", "Credits"};
}

/// One act's place in the programme. Times are seconds on the show's clock.
struct FestivalScene {
    FestivalAct Act{};
    float Start = 0;
    float Duration = 0;
    float BeatsPerMinute = 0;
    std::span<const std::string_view> Rhythms; ///< They share the act equally.

    float End() const { return Start + Duration; }

    /// `local` counts from the start of the act.
    std::string_view RhythmAt(float local) const;
};

/// What is played when. Times are seconds.
namespace FestivalProgramme {

inline constexpr float RoadOpening = 1.8f; ///< Before the first village lights.
inline constexpr float SecondsPerVillage = 0.56f;

inline constexpr float GansouTempo = 126;
inline constexpr float SecondsPerKovalune = 4 * 60 / GansouTempo; ///< One bar each.
inline constexpr int KovaluneCount = 9;                           ///< What the parade is timed for.

inline constexpr float CrowAt = 1;     ///< Into the dawn.
inline constexpr float FallAt = 13.2f; ///< Into the credits: the drum stops and the last guardian falls.

std::span<const FestivalScene> Scenes();
float Duration();

/// The last one, from the end of the show on.
const FestivalScene& At(float time);
const FestivalScene& Of(FestivalAct act);

}

}

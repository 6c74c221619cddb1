#pragma once

#include "Engine/Base/Color.h"

/// The splash's picture. It is drawn on a stage as wide as the panel and centred in it, so that it is the same on
/// every phone. Heights are from the stage's bottom edge, except for `EyesTop`.
namespace Kovalune::UI::SplashLayout {

inline constexpr float Width = 1080, Height = 1920;

inline constexpr float LightFoot = 460; ///< Where the guardian stands, in the middle of the glow.
inline constexpr float GlowSize = 1000;
inline constexpr float LampWidth = 90, LampHeight = 26, LampBottom = 300, LampRadius = 8;
inline constexpr float FlameWidth = 56, FlameHeight = 84, FlameBottom = 322;

inline constexpr float EyesTop = 650;
inline constexpr float EyeWidth = 64, EyeHeight = 42, EyeMargin = 40;
inline constexpr float PupilWidth = 18, PupilHeight = 30;

inline constexpr float GuardianWidth = 480, GuardianHeight = 640;
inline constexpr float GuardianBaseShare = 0.14f; ///< How far up its picture the figure's feet are.

// How far things move up.
inline constexpr float EyesRise = 90, Ascent = 247.2f, TitleRise = 30;

inline constexpr Engine::Color Night{0.03f, 0.03f, 0.10f, 1};
inline constexpr Engine::Color GlowTone{0.95f, 0.76f, 0.19f, 0.85f};
inline constexpr Engine::Color LampWood{0.42f, 0.29f, 0.16f, 1};
inline constexpr Engine::Color EyeTone{1, 0.85f, 0.29f, 1};

}

#pragma once

#include "Engine/Base/Color.h"

/// The game's named colours, in sRGB. Every other shade is derived from them.
namespace Kovalune::Core::Palette {

/// Reads "#RRGGBB". A mistake gives magenta, which shows at once on screen.
constexpr Engine::Color Hex(std::string_view text) {
    return Engine::Color::Parse(text).value_or(Engine::Color{1, 0, 1, 1});
}

inline constexpr Engine::Color Night = Hex("#121430");
inline constexpr Engine::Color Ground = Hex("#5C4A32");
inline constexpr Engine::Color Wall = Hex("#A8763E");
inline constexpr Engine::Color ClothRed = Hex("#C8322B");
inline constexpr Engine::Color ClothYellow = Hex("#E9B23A");
inline constexpr Engine::Color Straw = Hex("#D9B46A");
inline constexpr Engine::Color Lamp = Hex("#FFC857");
inline constexpr Engine::Color Shadow = Hex("#0A0C1E");
inline constexpr Engine::Color Trance = Hex("#5FE0D4");
inline constexpr Engine::Color Skin = Hex("#7B4B2D");
inline constexpr Engine::Color Ivory = Hex("#F3E9D2");

}

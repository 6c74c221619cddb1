#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Engine {
class Random;
}

/// A player's public name: a title and a place, known by their indices. Every player's game and the server share
/// those indices, so the tables may only grow at their ends.
namespace Kovalune::Run::Online::VeilleurName {

extern const std::array<std::string_view, 40> Titles;
extern const std::array<std::string_view, 41> Places;

/// The place that only opens with the festival.
inline constexpr int FestivalPlace = 40;

/// The most entries that either table may ever have.
inline constexpr int MaxParts = 64;

/// An unknown index reads as the first.
std::string Compose(int title, int place);

/// With the start of the friend code, which tells namesakes apart.
std::string Signed(int title, int place, std::string_view friendCode);

/// How many places may be chosen from.
int OpenPlaces(bool festivalOpen);

int RandomTitle(Engine::Random& random);
int RandomPlace(Engine::Random& random);

/// Moves an index, wrapping within [0, count).
int Step(int index, int direction, int count);

}

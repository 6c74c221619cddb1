#pragma once

#include "Scripts/Core/Music/RhythmPattern.h"

#include <span>
#include <string_view>

/// The rhythms built into the game. They live for the whole run.
namespace Kovalune::Core::Music::RhythmLibrary {

inline constexpr std::string_view Gansou = "gansou";
inline constexpr std::string_view Kaka = "kaka";
inline constexpr std::string_view Zanvi = "zanvi";
inline constexpr std::string_view Zinli = "zinli";
inline constexpr std::string_view Tchinkoume = "tchinkoume";
inline constexpr std::string_view Agbadja = "agbadja";
inline constexpr std::string_view Gelede = "gelede";
inline constexpr std::string_view Teke = "teke";
inline constexpr std::string_view Ambient = "veille"; ///< The sleeping village.

std::span<const RhythmPattern> All();

/// The rhythm with exactly this id, else the zanvis' tam-tams.
const RhythmPattern& Find(std::string_view id);

}

#pragma once

#include <string>
#include <string_view>

/// French phrasing that several screens share.
namespace Kovalune::UI::Texts {

/// "0 cauri", "1 cauri", "2 cauris".
std::string Count(int count, std::string_view singular, std::string_view plural);
/// "7 nuits, 350 cauris".
std::string WeeklyScore(int score);
/// How far a kept season has come: "nuit 3", "nuit 4, 2 bo attachés".
std::string SeasonPoint(int night, int boCount);
/// "Xɔgbonu (Porto-Novo)", and "Parakou (Parakou)" too: both names are always written.
std::string BothNames(std::string_view local, std::string_view french);

}

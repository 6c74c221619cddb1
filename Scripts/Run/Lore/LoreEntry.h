#pragma once

#include <array>
#include <string>
#include <vector>

namespace Engine {
class JsonMapper;
class Sprite;
}

namespace Kovalune::Run::Lore {

/// The shelves of the library.
enum class LoreCategory { Kovalune, Night, Vodun, Masks, Rhythms, Symbols, Towns, HowToPlay };

constexpr auto EnumNames(LoreCategory) {
    return std::array{"Kovalune", "Night", "Vodun", "Masks", "Rhythms", "Symbols", "Towns", "HowToPlay"};
}

/// One page of the library.
struct LoreEntry {
    std::string Id = "kovalune";
    LoreCategory Category = LoreCategory::Kovalune;
    std::string Title = "Kovalune";
    std::string Subtitle = "Chasseur de nuit";
    const Engine::Sprite* Illustration = nullptr;
    std::vector<std::string> Paragraphs;
    std::string Sources;
    std::string RequiredVillage; ///< The page opens with this village; empty when it is always open.

    void Map(Engine::JsonMapper& json);
};

}

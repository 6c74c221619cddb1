/*
 * Gathers the pages of the lore files into one list and picks them out by category. The pointers
 * from `In` lead into that list and last only until it is replaced.
 */
#include "Scripts/Run/Lore/LoreCatalog.h"

#include "Engine/Assets/Assets.h"

namespace Kovalune::Run::Lore {

std::string_view LoreCatalog::Label(LoreCategory category) {
    switch (category) {
    case LoreCategory::HowToPlay: return "Comment jouer";
    case LoreCategory::Kovalune: return "Le Kovalune";
    case LoreCategory::Night: return "La nuit et l'azé";
    case LoreCategory::Vodun: return "Le vodun";
    case LoreCategory::Masks: return "Masques et revenants";
    case LoreCategory::Rhythms: return "Les rythmes";
    case LoreCategory::Symbols: return "Objets et signes";
    // Towns shares the final return, which also gives a title to a value outside the enum.
    case LoreCategory::Towns: break;
    }
    return "Les villes";
}

LoreCatalog LoreCatalog::Load(Engine::Assets& assets) {
    LoreCatalog catalog;
    // Pages are moved out of the loaded lists, and keep the order they had within their file.
    for (std::vector<LoreEntry>& pages : assets.LoadFolder<std::vector<LoreEntry>>("Lore"))
        std::ranges::move(pages, std::back_inserter(catalog._entries));
    return catalog;
}

std::vector<const LoreEntry*> LoreCatalog::In(LoreCategory category) const {
    std::vector<const LoreEntry*> pages;
    for (const LoreEntry& page : _entries)
        if (page.Category == category)
            pages.push_back(&page);
    return pages;
}

}

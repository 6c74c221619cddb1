#pragma once

#include "Scripts/Run/Lore/LoreEntry.h"

#include <span>

namespace Engine {
class Assets;
}

namespace Kovalune::Run::Lore {

/// The library's pages.
class LoreCatalog {
public:
    /// In the order shown.
    static constexpr std::array Shelves{LoreCategory::HowToPlay, LoreCategory::Kovalune, LoreCategory::Night,
                                        LoreCategory::Vodun,     LoreCategory::Masks,    LoreCategory::Rhythms,
                                        LoreCategory::Symbols,   LoreCategory::Towns};

    /// The shelf's title.
    static std::string_view Label(LoreCategory category);

    /// Reads "Data/Lore", where each file is a list of pages.
    static LoreCatalog Load(Engine::Assets& assets);

    std::span<const LoreEntry> All() const { return _entries; }
    void SetAll(std::vector<LoreEntry> entries) { _entries = std::move(entries); }

    std::vector<const LoreEntry*> In(LoreCategory category) const;

private:
    std::vector<LoreEntry> _entries;
};

}

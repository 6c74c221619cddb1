/*
 * Checks the shipped catalogues as data, without playing a night: that identifiers are unique,
 * that references between catalogues resolve, that no guardian outclasses another, and that the
 * fonts can draw the texts. The tests read the same shipped data that the game loads, so a new
 * village, guardian, talisman or rhythm usually needs a matching entry elsewhere before they pass.
 * Failure messages name the entry at fault.
 */
#include "Engine/Base/Files.h"
#include "Engine/Base/Text.h"
#include "Engine/UI/Panel.h"
#include "Scripts/Core/Music/RhythmLibrary.h"
#include "Tests/Support/Game/QuickGame.h"

namespace Kovalune::App {
namespace {

using Run::Guardians::GuardianCharacter;
using Run::Guardians::GuardianUnlock;
using Run::Lore::LoreEntry;
using Village::VillageDefinition;

// Takes a pointer to the member that serves as key, so the same check works on identifiers and on
// village names.
template <typename Items, typename Item>
void ExpectUnique(const Items& items, std::string Item::*key) {
    // The set starts with the empty string, so an empty key is refused like a repeated one: for
    // the keys "a", "b", "" the third insertion fails.
    std::set<std::string> seen{""};
    for (const Item& item : items)
        EXPECT_TRUE(seen.insert(item.*key).second) << "empty or repeated: \"" << item.*key << '"';
}

TEST(Catalogues, AgreeWithOneAnother) {
    const GameData& data = Lab::ShippedData();
    ExpectUnique(data.Villages.Villages(), &VillageDefinition::FrenchName);
    ExpectUnique(data.Bo.All(), &Run::Bo::BoDefinition::Id);
    ExpectUnique(data.Cosmetics.All(), &Run::Cosmetics::CosmeticDefinition::Id);
    ExpectUnique(data.Guardians.All(), &GuardianCharacter::Id);
    ExpectUnique(data.Lore.All(), &LoreEntry::Id);

    // The festival is timed for nine guardians.
    const auto guardians = data.Guardians.All();
    EXPECT_EQ(std::ssize(guardians), 9);
    // The three ways to unlock add up to the total: 1 free, 4 by peace in a village and 4 for
    // cowries make 9. A new guardian changes two of these numbers.
    EXPECT_EQ(std::ranges::count(guardians, GuardianUnlock::Free, &GuardianCharacter::Unlock), 1);
    EXPECT_EQ(std::ranges::count(guardians, GuardianUnlock::VillagePeace, &GuardianCharacter::Unlock), 4);
    EXPECT_EQ(std::ranges::count(guardians, GuardianUnlock::Cowries, &GuardianCharacter::Unlock), 4);
    for (const GuardianCharacter& guardian : guardians) {
        // Holds in both directions: a guardian won by peace must name a known village, and any
        // other guardian must not name one.
        EXPECT_EQ(data.Villages.Find(guardian.UnlockVillage) != nullptr,
                  guardian.Unlock == GuardianUnlock::VillagePeace)
            << guardian.Id;
        EXPECT_EQ(guardian.CowriePrice > 0, guardian.Unlock == GuardianUnlock::Cowries) << guardian.Id;
    }
    const auto cloths = data.Cosmetics.All();
    EXPECT_EQ(std::ssize(cloths), 8);
    EXPECT_EQ(std::ranges::count(cloths, true, &Run::Cosmetics::CosmeticDefinition::IsFestivalGift), 1);
    EXPECT_EQ(std::ranges::count(cloths, true, &Run::Cosmetics::CosmeticDefinition::OwnedByDefault), 1);

    // An empty village means that the page depends on none. A misspelt name would otherwise go
    // unnoticed.
    for (const LoreEntry& page : data.Lore.All())
        EXPECT_TRUE(page.RequiredVillage.empty() || data.Villages.Find(page.RequiredVillage)) << page.Id;
    const std::vector<const LoreEntry*> towns = data.Lore.In(Run::Lore::LoreCategory::Towns);
    // Exactly one page a village: a missing page and a second one both fail.
    for (const VillageDefinition& village : data.Villages.Villages())
        EXPECT_EQ(std::ranges::count(towns, village.FrenchName, &LoreEntry::RequiredVillage), 1) << village.FrenchName;
    for (const Run::Lore::LoreCategory shelf : Run::Lore::LoreCatalog::Shelves)
        EXPECT_GE(data.Lore.In(shelf).size(), 3) << Run::Lore::LoreCatalog::Label(shelf);
    const std::vector<const LoreEntry*> rhythms = data.Lore.In(Run::Lore::LoreCategory::Rhythms);
    // The title must equal the name of the rhythm to the letter, so renaming one means renaming
    // the other.
    for (const Core::Music::RhythmPattern& rhythm : Core::Music::RhythmLibrary::All())
        EXPECT_EQ(std::ranges::count(rhythms, rhythm.Name(), &LoreEntry::Title), 1) << rhythm.Name();
    const std::vector<const LoreEntry*> deities = data.Lore.In(Run::Lore::LoreCategory::Vodun);
    for (const Run::Bo::BoDefinition& bo : data.Bo.All())
        EXPECT_TRUE(std::ranges::any_of(deities, [&](const LoreEntry* page) {
            // Looser than for the rhythms: the deity only has to appear somewhere in a title, and
            // several talismans may share a page.
            return page->Title.find(bo.Deity) != std::string::npos;
        })) << bo.Deity;
}

/// How much better `a` is than `b` at each trait; the lengths do not compare across traits.
std::array<float, 5> Lead(const Guardian::GuardianTraits& a, const Guardian::GuardianTraits& b) {
    // The cords are a whole number and are converted so that the five differences fit one array.
    // Only their signs matter to the callers.
    return {a.Speed - b.Speed, a.Aura - b.Aura, a.Dash - b.Dash, a.Rhythm - b.Rhythm,
            static_cast<float>(a.ExtraCords - b.ExtraCords)};
}

TEST(Catalogues, EveryGuardianPaysForWhatItIsGiven) {
    const auto guardians = Lab::ShippedData().Guardians.All();
    for (const GuardianCharacter& guardian : guardians) {
        const auto lead = Lead(guardian.Traits, Guardian::GuardianTraits::Neutral);
        // Comparing floats with 0 is exact here, because a value minus itself is 0. A trait that
        // merely rounds to neutral does not count as plain.
        const bool isPlain = std::ranges::all_of(lead, [](float gain) { return gain == 0; });
        EXPECT_EQ(isPlain, guardian.Unlock == GuardianUnlock::Free) << guardian.Id;
        // Both sides are true or both false: a guardian has gains and losses together, or neither.
        EXPECT_EQ(std::ranges::any_of(lead, [](float gain) { return gain > 0; }),
                  std::ranges::any_of(lead, [](float gain) { return gain < 0; }))
            << guardian.Id << " gains without a loss, or loses without a gain";
        // The other guardian must be worse somewhere. If it led by 0.2 in speed and equalled this
        // one elsewhere, no difference would be negative and the check would fail, as it would for
        // two guardians with the same traits. Addresses are compared to skip the guardian itself,
        // so the loops must go by reference.
        for (const GuardianCharacter& other : guardians)
            EXPECT_TRUE(&other == &guardian ||
                        std::ranges::any_of(Lead(other.Traits, guardian.Traits), [](float gain) { return gain < 0; }))
                << other.Id << " is as good as " << guardian.Id << " at everything";
    }
}

TEST(Catalogues, TheFontsHaveEveryCharacterOfEveryText) {
    Lab::HeadlessGame game;
    Engine::UI::Fonts& fonts = game.Scene().System<Engine::UI::Panel>().GetFonts();
    // Accepts any number of texts, so it can also be handed to for_each, which calls it with one
    // paragraph at a time.
    const auto expectDrawn = [&](const auto&... texts) {
        for (const std::string_view text : {std::string_view(texts)...})
            EXPECT_TRUE(fonts.HasAll(text)) << text;
    };

    const GameData& data = game.Data();
    for (const VillageDefinition& village : data.Villages.Villages())
        expectDrawn(village.LocalName, village.FrenchName, village.Language, village.Tagline);
    // The deity is checked in capitals too, since an accented capital is a different character
    // from its small letter.
    for (const auto& bo : data.Bo.All())
        expectDrawn(bo.DisplayName, bo.Deity, Engine::Text::ToUpper(bo.Deity), bo.Description);
    for (const auto& cloth : data.Cosmetics.All())
        expectDrawn(cloth.DisplayName);
    for (const GuardianCharacter& guardian : data.Guardians.All())
        expectDrawn(guardian.DisplayName, guardian.Origin, guardian.Story, guardian.TraitSummary);
    for (const LoreEntry& page : data.Lore.All()) {
        expectDrawn(page.Title, page.Subtitle, page.Sources);
        std::ranges::for_each(page.Paragraphs, expectDrawn);
    }

    // The other texts are in the code, the server's refusals among them, and in the modules' templates.
    for (const char* folder : {"Scripts", "Server", "Assets/Data/Templates"}) {
        const std::filesystem::path root = std::filesystem::path(KOVALUNE_SOURCE_FOLDER) / folder;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            const std::filesystem::path kind = file.path().extension();
            if (kind != ".h" && kind != ".cpp" && kind != ".json")
                continue;
            // Reads the whole file, comments included, so a character that the fonts lack fails
            // the test even if it stands in a comment.
            std::string beyondAscii = Engine::Files::Read(file);
            // In UTF-8 each byte of a character beyond ASCII is 0x80 or more, so whole characters
            // remain: "été" becomes "éé". The byte must be unsigned, or these values could be
            // negative and be erased as well.
            std::erase_if(beyondAscii, [](unsigned char byte) { return byte < 0x80; });
            EXPECT_TRUE(fonts.HasAll(beyondAscii)) << file.path() << ": " << beyondAscii;
        }
    }
}

}
}

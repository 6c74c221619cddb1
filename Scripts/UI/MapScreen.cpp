/*
 * Turns the village catalogue and the player's profile into a scrolling list of cards, one for
 * each village in catalogue order. Refresh clears the list and rebuilds it, so texts, colours and
 * enabled buttons show the profile as it was at that call and need another Refresh after it
 * changes. BuildCard first settles whether the village is unlocked, then picks either the night
 * chips with a play button or an unlock button. Clicks change nothing here: they raise events
 * carrying a reference to the village, so the catalogue must outlive the cards.
 */
#include "Scripts/UI/MapScreen.h"

#include "Scripts/Run/Progress/PlayerProfile.h"
#include "Scripts/UI/Texts.h"
#include "Scripts/Village/VillageCatalog.h"

namespace Kovalune::UI {

using namespace UiKit;
using Engine::Color;
using Run::Progress::PlayerProfile;
using Run::Progress::SavedSeason;
using Run::Progress::VillageProgress;
using Village::VillageDefinition;

namespace {

constexpr Color Faint = WithAlpha(Palette::Ivory, 0.5f);

// The first test that holds wins, so their order is the rule. A season under way hides the
// completed state: a village at peace that is being played again reads as a season in progress.
// With 7 nights to complete and a best night of 3, and no season there, the text is "3 nuits
// tenues sur 7"; with a best night of 0 it is "7 nuits à tenir".
std::string Status(const VillageDefinition& village, bool unlocked, const VillageProgress& progress,
                   const SavedSeason& saved) {
    if (!unlocked)
        return "Finis le village précédent, ou débloque le avec des cauris";
    if (saved.IsIn(village.FrenchName))
        return "Saison en cours : " + Texts::SeasonPoint(saved.Night, static_cast<int>(saved.Bo.size()));
    if (progress.Completed)
        return "En paix. Chaque nuit reste ouverte";
    if (progress.BestNight > 0)
        return fmt::format("{} sur {}", Texts::Count(progress.BestNight, "nuit tenue", "nuits tenues"),
                           village.NightsToComplete);
    return fmt::format("{} nuits à tenir", village.NightsToComplete);
}

// Ignores the saved season, unlike Status: a completed village played again keeps the colour of
// peace under its "Saison en cours" text.
Color StatusColor(bool unlocked, const VillageProgress& progress) {
    if (!unlocked)
        return Faint;
    return progress.Completed ? Palette::Trance : Palette::Lamp;
}

/// The village's number on a disc, and its names.
std::unique_ptr<Element> Heading(const VillageDefinition& village, int number, bool unlocked, bool atPeace) {
    auto row = Row();
    row->AlignItems(Align::Center);
    Label& disc = row->Add(Text(std::to_string(number), 30, Palette::Night, true)).Centered();
    // A radius of half the side, 30 for 60, makes the square a disc.
    disc.Size(60, 60).Rounded(30).MarginRight(22);
    disc.Background(atPeace ? Palette::Trance : WithAlpha(Palette::Straw, unlocked ? 1 : 0.4f));

    Element& names = row->Add().Grow();
    names.Add(Text(village.LocalName, 48, Palette::Straw, true));
    names.Add(
        Text(fmt::format("{}, en {}", village.FrenchName, village.Language), 26, WithAlpha(Palette::Ivory, 0.65f)));
    return row;
}

// The night in progress is tested before the survived ones, so a night being played again turns
// red although it was already held. Openness only matters for a night that is neither.
std::unique_ptr<Button> NightChip(int night, bool survived, bool inProgress, bool open, Action onClick) {
    // Moves the click action out through a reference, so it may run once per chip; each path below
    // calls it a single time.
    const auto chip = [&](Color tone, Color textColor, bool filled) {
        return Badge(std::to_string(night), std::move(onClick), tone, textColor, filled, 64);
    };
    if (inProgress)
        return chip(Palette::ClothRed, Palette::Ivory, true);
    if (survived)
        return chip(Palette::Straw, Palette::Night, true);
    return open ? chip(Palette::Lamp, Palette::Lamp, false) : chip(Faint, Faint, false);
}

}

MapScreen::MapScreen() : GameScreen("Villages", 1) {
    // Header receives _cowries to fill in. Nothing else here sets it, and Refresh writes through
    // it.
    Root().Add(Header("Les villages", Raising(OnBack), _cowries));
    _list = &Root().Add<ScrollView>().Grow();
}

void MapScreen::Refresh(const Village::VillageCatalog& catalog, PlayerProfile& profile) {
    _cowries->SetText(std::to_string(profile.Cowries));
    _list->Content().Clear();
    int index = 0;
    for (const VillageDefinition& village : catalog.Villages())
        _list->Content().Add(BuildCard(village, index++, profile));
}

std::unique_ptr<Element> MapScreen::BuildCard(const VillageDefinition& village, int index, PlayerProfile& profile) {
    const bool unlocked = profile.IsVillageUnlocked(village.FrenchName);
    // Needs the profile to be mutable, as a village without a progress record gains one here. That
    // is why Refresh cannot take a const profile.
    const VillageProgress& progress = profile.ProgressOf(village.FrenchName);
    const SavedSeason& saved = profile.CurrentSeason;

    auto card = Card(index);
    card->Opacity(unlocked ? 1 : 0.72f);
    Element& body = Body(*card);
    // The index counts from 0 and the number on the disc from 1.
    body.Add(Heading(village, index + 1, unlocked, progress.Completed));
    body.Add(Text(village.Tagline, 30, WithAlpha(Palette::Ivory, 0.9f))).Italic().MarginTop(14);
    body.Add(Text(Status(village, unlocked, progress, saved), 28, StatusColor(unlocked, progress))).MarginTop(16);
    if (unlocked)
        body.Add(Nights(village, progress, saved)).MarginTop(18);
    Element& action = body.Add(Row()).JustifyContent(Justify::End).MarginTop(12);
    action.Add(unlocked ? PlayButton(village, profile) : UnlockButton(village, profile.Cowries));
    return card;
}

std::unique_ptr<Element> MapScreen::Nights(const VillageDefinition& village, const VillageProgress& progress,
                                           const SavedSeason& saved) {
    auto nights = std::make_unique<Element>();
    if (progress.BestNight > 0)
        nights->Add(Text("Touche une nuit pour la veiller de nouveau", 24, WithAlpha(Palette::Ivory, 0.6f)));

    Element& chips = nights->Add(Row()).Wrap().MarginTop(10);
    for (int night = 1; night <= village.NightsToComplete; ++night) {
        // Night numbers repeat from village to village, so the saved season must match the village
        // as well as the night.
        const bool inProgress = saved.IsIn(village.FrenchName) && saved.Night == night;
        const bool open = progress.IsNightOpen(night, village.NightsToComplete);
        // The night is captured by value because the loop goes on changing it. The village is
        // captured by reference, which reaches the catalogue's own entry and so stays valid after
        // this method returns.
        const auto play = [this, &village, night] { OnPlayNight.Raise(village, night); };
        Button& chip = chips.Add(NightChip(night, progress.BestNight >= night, inProgress, open, play));
        // A closed night keeps its chip, disabled, so the row shows the full length of the season.
        SetEnabled(chip.MarginRight(12).MarginBottom(12), open);
    }
    return nights;
}

// The night appears in the text only: the event carries just the village, and its listener has to
// work out the night to start.
std::unique_ptr<Button> MapScreen::PlayButton(const VillageDefinition& village, const PlayerProfile& profile) {
    const std::string text =
        fmt::format("{} la nuit {}", profile.CurrentSeason.IsIn(village.FrenchName) ? "Reprendre" : "Veiller",
                    profile.NextNightIn(village.FrenchName, village.NightsToComplete));
    const auto play = [this, &village] { OnPlayVillage.Raise(village); };
    return Small(text, play, true);
}

std::unique_ptr<Button> MapScreen::UnlockButton(const VillageDefinition& village, int cowries) {
    auto button =
        Small(fmt::format("Débloquer ({})", village.UnlockPrice), [this, &village] { OnUnlockVillage.Raise(village); });
    // Having exactly the price is enough: 50 cauris unlock a village priced at 50. The button
    // takes no cauris itself, and compares with the balance passed in when the card was built.
    SetEnabled(*button, cowries >= village.UnlockPrice);
    return button;
}

}

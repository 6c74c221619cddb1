/*
 * Writes all the captions before the show starts, with times taken from the programme so that the
 * words keep step with the acts. For appends them act by act: Pages chains those that follow one
 * another, and AddWhole gives an act a single caption. During the show the clock selects one, and
 * OpacityAt fades it in and out.
 */
#include "Scripts/Festival/Overlay/FestivalCaptions.h"

#include "Scripts/Core/Music/RhythmLibrary.h"
#include "Scripts/Festival/FestivalProgramme.h"

namespace Kovalune::Festival {

// The fade takes 16% of the caption's length, up to 0.35 s: a village's 0.56 s gives about 0.09 s
// at each end, while 3 s reaches the limit. Outside its times the result is 0. End must be later
// than Start, or the division has no meaning.
float FestivalCaption::OpacityAt(float time) const {
    constexpr float MaxFade = 0.35f;
    const float fade = std::min(0.16f * (End - Start), MaxFade);
    return Engine::Clamp01(std::min(time - Start, End - time) / fade);
}

namespace {

using namespace FestivalProgramme;
using Captions = std::vector<FestivalCaption>;

/// Adds captions one after the other, each beginning where the last one ends.
struct Pages {
    // Borrowed, so the vector must outlive the Pages.
    Captions& List;
    float Clock;

    void Add(float seconds, std::string title, std::string subtitle) {
        List.push_back({Clock, Clock + seconds, std::move(title), std::move(subtitle)});
        Clock += seconds;
    }
};

// The margins leave a pause at both ends of the act, which must last more than 0.8 s for the
// caption to have any length.
void AddWhole(Captions& captions, FestivalAct act, std::string title, std::string subtitle) {
    captions.push_back({Of(act).Start + 0.5f, Of(act).End() - 0.3f, std::move(title), std::move(subtitle)});
}

void AddRoad(Captions& captions, const FestivalCast& cast) {
    constexpr float Lead = 0.2f;
    const FestivalScene& road = Of(FestivalAct::Road);
    Pages pages{captions, road.Start + Lead};
    // Taking Lead off again ends this page at RoadOpening exactly, so each village's name appears
    // as its lamp begins to light.
    pages.Add(RoadOpening - Lead, "Vingt villages", "Toutes les lampes sont restées allumées.");
    for (const Village::VillageDefinition& village : cast.Villages)
        pages.Add(SecondsPerVillage, village.LocalName,
                  village.FrenchName == village.LocalName ? "" : village.FrenchName);
    // Takes what the villages leave: twenty of them use 11.2 s, so it begins 13 s into the road,
    // which has to last longer than that.
    pages.Add(road.End() - pages.Clock, "Le pays est en paix", "Alors les masques sortent.");
}

void AddKovalune(Captions& captions, const FestivalCast& cast) {
    Pages pages{captions, Of(FestivalAct::Kovalune).Start};
    for (const auto& guardian : cast.Kovalune) {
        // Compares addresses, so the loop variable must stay a reference; a copy would never match
        // the last guardian.
        if (&guardian == &cast.Kovalune.back())
            pages.Add(SecondsPerKovalune, guardian->FullName(), "Ton Kovalune");
        else
            pages.Add(SecondsPerKovalune, guardian->DisplayName, guardian->Origin);
    }
}

void AddRound(Captions& captions) {
    const FestivalScene& round = Of(FestivalAct::Round);
    Pages pages{captions, round.Start};
    for (const std::string_view rhythm : round.Rhythms)
        pages.Add(round.Duration / static_cast<float>(round.Rhythms.size()),
                  Core::Music::RhythmLibrary::Find(rhythm).Name(), "Tous les masques, tous les rythmes");
}

// The three pages run without a gap from 0.3 s to 9.9 s into the credits. The last caption is
// placed by itself, 0.6 s after the fall, so it does not depend on their lengths.
void AddCredits(Captions& captions, const FestivalCast& cast) {
    const FestivalScene& credits = Of(FestivalAct::Credits);
    Pages pages{captions, credits.Start + 0.3f};
    pages.Add(3, "KOVALUNE", "Gardien de la nuit");
    pages.Add(3.6f, "En hommage",
              "Aux confréries Kovalune, aux Egungun, aux Gèlèdè, et à toutes celles et ceux qui les font vivre.");
    pages.Add(3, "Merci à toi", cast.Veilleur);
    captions.push_back({credits.Start + FallAt + 0.6f, credits.End() - 0.4f, "Personne n'est dedans", ""});
}

}

Captions FestivalCaptions::For(const FestivalCast& cast) {
    Captions captions;
    AddRoad(captions, cast);
    AddWhole(captions, FestivalAct::Square, "La grande place", "Les vingt villages sont venus.");
    AddKovalune(captions, cast);
    AddWhole(captions, FestivalAct::Egungun, "Les Egungun", "Les ancêtres reviennent danser parmi les vivants.");
    AddWhole(captions, FestivalAct::Gelede, "Les Gèlèdè", "Kétou danse pour honorer les mères.");
    AddRound(captions);
    AddWhole(captions, FestivalAct::Dawn, "Le coq a chanté", "Les masques rentrent, le pays s'éveille en paix.");
    AddCredits(captions, cast);
    return captions;
}

}

/*
 * Keeps the rhythms as a table of text scores, built on first use and only read afterwards. Build
 * sends each row through the RhythmTrack and RhythmPattern constructors, so an unknown character
 * or a voice of the wrong length throws from All or Find rather than while the drum plays. Find
 * searches that same table, so its references live as long as the table does.
 */
#include "Scripts/Core/Music/RhythmLibrary.h"

#include <algorithm>

namespace Kovalune::Core::Music::RhythmLibrary {

namespace {

std::vector<RhythmPattern> Build() {
    using enum SoundId;
    std::vector<RhythmPattern> patterns;
    // Takes the step count before the origin, to keep the short values on one line, while the
    // constructor wants the origin first.
    const auto add = [&](std::string_view id, const char* name, int stepsPerBeat, const char* origin,
                         std::initializer_list<RhythmTrack> tracks) {
        patterns.emplace_back(std::string(id), name, origin, stepsPerBeat, tracks);
    };

    // clang-format off
    //   sound        score               gain   joins at intensity
    add(Gansou, "Gansou", 3,
        "Le grand gong frappé avec de la ferraille, assourdissant : la voix des sorties de Kovalune.", {
        {Gong,        "X.....x.....",     0.9f,  0},
        {IronScrap,   ".ox.ox.ox.ox",     0.55f, 0},
        {DrumLow,     "x..x..x..x..",     0.7f,  0.35f},
        {DrumHigh,    "...x.x...x.x",     0.5f,  0.5f},
        {Shaker,      "..x..x..x..x",     0.45f, 0.65f},
    });
    // Four steps per beat, so each score needs 16 characters; the ternary rhythms need 12.
    add(Kaka, "Kaka", 4,
        "Les claquements de bois qui accompagnent aussi les Kovalune.", {
        {WoodHigh,    "X.x.xx.x.x.xx.x.", 0.6f,  0},
        {WoodLow,     "x...x...x...x...", 0.6f,  0},
        {DrumLow,     "x.......x.......", 0.85f, 0.3f},
        {DrumHigh,    "......x.....x.x.", 0.55f, 0.5f},
        {Shaker,      "..x...x...x...x.", 0.4f,  0.7f},
    });
    // Find falls back on this entry without a check, so it must stay in the table under this id.
    add(Zanvi, "Tam-tams des zanvis", 3,
        "Les jeunes du cercle des Kovalune jouent les tam-tams pendant les sorties.", {
        {Bell,        "X.x.xx.x.x.x",     0.4f,  0},
        {DrumLow,     "X.....x.....",     0.95f, 0},
        {DrumHigh,    "...x.....xx.",     0.6f,  0.35f},
        {Shaker,      "..x..x..x..x",     0.5f,  0.65f},
    });
    // The jarre's accents fall on steps 0 and 6, beats 0 and 2, at a gain of 1.25 * 0.95 = 1.1875
    // before the drum's volume.
    add(Zinli, "Zinli", 3,
        "Rythme royal d'Abomey, joué sur une jarre tambour, le kpezin.", {
        {Kpezin,      "X..x.xX..x..",     0.95f, 0},
        {BellLow,     "x.....x.....",     0.35f, 0},
        {Calabash,    "..x..x..x..x",     0.55f, 0.35f},
        {Shaker,      ".x..x..x..x.",     0.4f,  0.65f},
    });
    add(Tchinkoume, "Tchinkoumè", 3,
        "Rythme des Mahi de Savalou, aux jarres et à la calebasse.", {
        {Calabash,    "X..x..x.xx..",     0.85f, 0},
        {Kpezin,      "x.....x.....",     0.7f,  0},
        {Bell,        "x.....x.x...",     0.35f, 0.3f},
        {DrumHigh,    "...x.x....x.",     0.5f,  0.5f},
    });
    add(Agbadja, "Agbadja", 3,
        "Rythme du Mono et de la côte, cloche et tambours qui se répondent.", {
        {Bell,        "X.x.xx.x.x.x",     0.45f, 0},
        {DrumLow,     "x.....x.....",     0.9f,  0},
        {DrumHigh,    "..x..x..x.xx",     0.55f, 0.3f},
        {Shaker,      "x.xx.xx.xx.x",     0.35f, 0.6f},
    });
    // The shaker strikes odd steps only, so never on a beat, which falls on a multiple of 4.
    add(Gelede, "Gèlèdè", 4,
        "Tambours yoruba de Kétou, le tambour parlant mène la danse des masques.", {
        {TalkingDrum, "X..x..x.x..x.x..", 0.7f,  0},
        {DrumLow,     "x.......x...x...", 0.85f, 0},
        {BellLow,     "x...x...x...x...", 0.3f,  0.3f},
        {Shaker,      ".x.x.x.x.x.x.x.x", 0.3f,  0.65f},
    });
    add(Teke, "Tèkè", 4,
        "Danse bariba aux bâtons entrechoqués, du nord du pays.", {
        {WoodHigh,    "x.xxx.xxx.xxx.x.", 0.5f,  0},
        {WoodLow,     "x...x...x...x...", 0.55f, 0},
        {DrumLow,     "X.......x.x.....", 0.85f, 0.3f},
        {TalkingDrum, "......x.......x.", 0.55f, 0.55f},
    });
    // Both voices join at 0, so the rhythm is complete at any intensity from 0 up.
    add(Ambient, "Veille", 3,
        "Le village dort : un gong lointain, une cloche.", {
        {Gong,        "x...........",     0.3f,  0},
        {BellLow,     "......x.....",     0.2f,  0},
    });
    // clang-format on
    return patterns;
}

}

// The local static is filled once, even with several threads calling, and never changed after, so
// the pattern pointer that DrumConductor keeps stays valid.
std::span<const RhythmPattern> All() {
    static const std::vector<RhythmPattern> patterns = Build();
    return patterns;
}

const RhythmPattern& Find(std::string_view id) {
    const auto patterns = All();
    const auto found = std::ranges::find(patterns, id, &RhythmPattern::Id);
    // The match is exact, case included: "Zinli" is not "zinli" and gives the tam-tams.
    return found != patterns.end() ? *found : *std::ranges::find(patterns, Zanvi, &RhythmPattern::Id);
}

}

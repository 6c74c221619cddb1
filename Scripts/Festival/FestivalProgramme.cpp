/*
 * Lays out the show as a table built at compile time, in which each act starts where the one
 * before it ends, and finds acts by time or by name.
 */
#include "Scripts/Festival/FestivalProgramme.h"

#include "Engine/Base/Maths.h"
#include "Scripts/Core/Music/RhythmLibrary.h"

namespace Kovalune::Festival {

std::string_view FestivalScene::RhythmAt(float local) const {
    const int count = static_cast<int>(Rhythms.size());
    // Cuts the act into equal slices, one for each rhythm: in the 11 seconds of Round each gets
    // 2.75, so 6 seconds in gives slice 2, Agbadja. The clamp keeps the first or last rhythm for
    // times outside the act.
    const int slice = Engine::FloorToInt(local / Duration * static_cast<float>(count));
    return Rhythms[static_cast<std::size_t>(std::clamp(slice, 0, count - 1))];
}

namespace FestivalProgramme {

namespace {

using namespace Core::Music;

constexpr std::array RoundRhythms{RhythmLibrary::Zinli, RhythmLibrary::Tchinkoume, RhythmLibrary::Agbadja,
                                  RhythmLibrary::Teke};

constexpr auto Programme = [] {
    std::array<FestivalScene, Engine::EnumCount<FestivalAct>> scenes;
    float clock = 0;
    const auto add = [&](FestivalAct act, float duration, float tempo, std::span<const std::string_view> rhythms) {
        // Stored by the act's number but timed by the order of the calls, so the calls must follow
        // the enum's order for the search in At to work.
        scenes[static_cast<std::size_t>(act)] = {act, clock, duration, tempo, rhythms};
        clock += duration;
    };
    add(FestivalAct::Road, 15.5f, 72, {&RhythmLibrary::Ambient, 1});
    add(FestivalAct::Square, 6, 112, {&RhythmLibrary::Kaka, 1});
    add(FestivalAct::Kovalune, KovaluneCount * SecondsPerKovalune + 0.6f, GansouTempo, {&RhythmLibrary::Gansou, 1});
    add(FestivalAct::Egungun, 10, 132, {&RhythmLibrary::Zanvi, 1});
    add(FestivalAct::Gelede, 10, 120, {&RhythmLibrary::Gelede, 1});
    add(FestivalAct::Round, 11, 132, RoundRhythms);
    add(FestivalAct::Dawn, 7.5f, 72, {&RhythmLibrary::Ambient, 1});
    add(FestivalAct::Credits, 18, 104, {&RhythmLibrary::Agbadja, 1});
    return scenes;
}();

}

std::span<const FestivalScene> Scenes() {
    return Programme;
}

float Duration() {
    return Programme.back().End();
}

const FestivalScene& At(float time) {
    // A time equal to an act's end belongs to the next act; past the end of the show the last one
    // stays.
    for (const FestivalScene& scene : Programme)
        if (time < scene.End())
            return scene;
    return Programme.back();
}

const FestivalScene& Of(FestivalAct act) {
    return Programme[static_cast<std::size_t>(act)];
}

}

}

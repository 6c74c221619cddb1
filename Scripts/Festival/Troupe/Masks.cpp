/*
 * Poses three kinds of dancer by choosing a sprite and scaling or shifting the body to suit the
 * festival moment. Each `Dance` works from the dancer's energy and the beat, but a falling
 * guardian leaves that path for `Collapse`, which runs on its own clock. Spinning poses advance
 * their frames by delta time, while stepping poses pick theirs from the beat count.
 */
#include "Scripts/Festival/Troupe/Masks.h"

namespace Kovalune::Festival {

KovaluneDancer::KovaluneDancer(const Entrance& entrance, const Run::Guardians::GuardianCharacter& character)
    : Dancer(entrance, character.FullName(), 1, 1.7f), _character(character) {}

void KovaluneDancer::Dance(const FestivalMoment& moment) {
    constexpr float FramesPerSecond = 32;
    if (_fall) {
        // The clock advances before the pose is chosen, so `HasFallen` already counts this tick
        // inside `Collapse`.
        Collapse(*_fall += moment.Delta);
        return;
    }
    const float energy = Energy();
    const float pulse = 1 - moment.Phase;
    Spin(_character.SpinFrames, Engine::Lerp(0.12f, 1, energy) * FramesPerSecond * moment.Delta);
    Body().Object().SetLocalScale({1 + 0.16f * energy * energy + 0.04f * pulse, 1 - 0.06f * energy - 0.024f * pulse});
}

void KovaluneDancer::Collapse(float seconds) {
    Engine::Object& body = Body().Object();
    if (HasFallen()) {
        Body().SetSprite(_character.Pile);
        body.SetLocalScale(1.15f);
    } else if (seconds < SwaySeconds) {
        body.SetLocalScale({1 + 0.05f * (seconds / SwaySeconds) * std::sin(18 * seconds), 1});
    } else {
        // The height drops with the square, so the sinking speeds up: halfway, the body is 1.175
        // wide and 0.8125 tall.
        const float sunk = (seconds - SwaySeconds) / CollapseSeconds;
        body.SetLocalScale({1 + 0.35f * sunk, 1 - 0.75f * sunk * sunk});
    }
}

EgungunDancer::EgungunDancer(const Entrance& entrance, const EgungunSet& set, int foot)
    : Dancer(entrance, "Egungun", 0.98f, 1.5f), _set(set), _foot(foot) {}

void EgungunDancer::Dance(const FestivalMoment& moment) {
    constexpr float FramesPerSecond = 26;
    constexpr float WhirlFrom = 0.3f; // energy
    if (Energy() < WhirlFrom) {
        Body().SetSprite(FrameAt(_set.Calm, _foot + moment.Beat));
        Body().Object().SetLocalScale({1, 1 + 0.03f * moment.Hop()});
        return;
    }
    // Starts again from 0 at the threshold, so the cloths open from 0.72 to 1.08.
    const float open = Engine::InverseLerp(WhirlFrom, 1, Energy());
    Spin(_set.Whirl, Energy() * FramesPerSecond * moment.Delta);
    Body().Object().SetLocalScale({0.72f + 0.36f * open, 1 + 0.02f * std::sin(11 * Props().Now())});
}

GeledeDancer::GeledeDancer(const Entrance& entrance, const Frames& frames, bool mirrored)
    : Dancer(entrance, "Gèlèdè", 0.9f, 1.5f), _frames(frames) {
    Body().SetFlipX(mirrored);
}

void GeledeDancer::Dance(const FestivalMoment& moment) {
    const float hop = std::abs(std::sin(Engine::TwoPi * moment.Phase));
    // Two frames a beat: beat 3 at phase 0.6 asks for index 7.
    Body().SetSprite(FrameAt(_frames, 2 * moment.Beat + (moment.Phase >= 0.5f ? 1 : 0)));
    Body().Object().SetLocalPosition({0, 0.07f * hop * (Energy() + 0.4f)});
}

}

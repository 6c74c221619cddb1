#pragma once

#include "Engine/Host/HeadlessHost.h"
#include "Scripts/Core/SoundId.h"

#include <span>

namespace Engine {
class JsonMapper;
}

namespace Kovalune::Lab {

class HeadlessGame;
struct NightPlan;

/// The stand-in sound card of the commands that listen: a window's buffers, 12 ms.
constexpr int SoundCardFrames = 512;

/// One step of the drum, as it was handed to the mixer.
struct DrumStep {
    double At = 0; ///< On the audio clock.
    std::vector<Engine::HeadlessHost::PlayedSound> Voices;
};

/// Every step that the game's drum handed in and did not take back, in order of time.
std::vector<DrumStep> DrumSteps(HeadlessGame& game);

/// The sounds of a step, by their ids.
std::vector<Core::SoundId> SoundsOf(HeadlessGame& game, const DrumStep& step);

/// `onsetErrorMaxMs` and `judgeOffsetMs`: how far the drum heard lies from its steps, and from the judge.
void MeasureDrumTiming(const NightPlan& plan, Engine::JsonMapper& json);

}

#pragma once

#include "Engine/Audio/AudioClip.h"

#include <string>

/// The game's sounds, computed sample by sample. Each call renders a new mono clip, the same every time; the sound
/// bank keeps them.
namespace Kovalune::Core::ProceduralAudio {

inline constexpr int SampleRate = Engine::AudioClip::SampleRate;

// The ensemble.
Engine::AudioClip DrumLow();
Engine::AudioClip DrumHigh();
Engine::AudioClip Bell(float frequency);
Engine::AudioClip Shaker();
Engine::AudioClip Gong();
Engine::AudioClip IronScrap();
Engine::AudioClip Wood(float frequency, std::string name);
Engine::AudioClip Kpezin();
Engine::AudioClip Calabash();
Engine::AudioClip TalkingDrum();

// The night.
Engine::AudioClip Horn();
Engine::AudioClip OwlHoot();
Engine::AudioClip RoosterCrow();
Engine::AudioClip Whoosh();
Engine::AudioClip LampOut();
Engine::AudioClip PerfectChime();
Engine::AudioClip Crowd();
Engine::AudioClip WoodToc();
Engine::AudioClip CordLost();
Engine::AudioClip StrawFall();

// The interface.
Engine::AudioClip UiTap();

}

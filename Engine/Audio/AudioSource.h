#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {

/// Plays sounds on the host's mixer. They overlap freely, and each plays to its end.
class AudioSource final : public Component {
public:
    /// Starts at once.
    void PlayOneShot(const SharedClip& clip, float gain) const;

    /// Starts on the sample of `at`, on the audio clock, unless it is taken back first.
    void PlayAt(const SharedClip& clip, float gain, double at) const;

    /// Forgets what this source handed in that has not started. Gives the earliest start among it, if any.
    std::optional<double> TakeBack() const;

    /// Such a source goes on sounding while audio is paused.
    void SetIgnoresPause(bool ignores) { _ignoresPause = ignores; }

private:
    void OnDestroy() override { TakeBack(); }

    bool _ignoresPause = false;
};

}

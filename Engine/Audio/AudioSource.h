#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays sounds on the host's mixer. They overlap freely, and each plays to its end.
class AudioSource final : public Component {
public:
    void PlayOneShot(const SharedClip& clip, float gain) const;

    /// Such a source goes on sounding while audio is paused.
    void SetIgnoresPause(bool ignores) { _ignoresPause = ignores; }

private:
    bool _ignoresPause = false;
};

}

#pragma once

#include "Engine/Scene/Component.h"

#include <string_view>

namespace Kovalune::Run {

enum class AnnouncementTone { Info, Good, Danger };

/// Carries the night's short announcements to the HUD.
class NightAnnouncer final : public Engine::Component {
public:
    Engine::Event<std::string_view, AnnouncementTone> OnAnnounce; ///< The text only lasts for the call.

    /// An empty text is dropped.
    void Announce(std::string_view text, AnnouncementTone tone) {
        if (!text.empty())
            OnAnnounce.Raise(text, tone);
    }
};

}

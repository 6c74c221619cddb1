#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Kovalune::Run::Guardians {
struct GuardianCharacter;
}

namespace Kovalune::Run::Progress {
struct PlayerProfile;
}

namespace Kovalune::UI {

/// What the guardians' cards need from the game: whose they are, and what their buttons do.
struct GuardianOffer {
    using Action = std::function<void(const Run::Guardians::GuardianCharacter&)>;

    const Run::Progress::PlayerProfile* Profile = nullptr;
    /// From a village's key to the name to show.
    std::function<std::string(std::string_view)> VillageName = [](std::string_view key) { return std::string(key); };
    Action Select{};
    Action BuyWithCowries{};
};

}

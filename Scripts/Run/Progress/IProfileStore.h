#pragma once

#include "Scripts/Run/Progress/PlayerProfile.h"

#include <optional>

namespace Kovalune::Run::Progress {

/// Where the profile is kept. Each operation is over when it returns, and throws when the storage fails.
class IProfileStore {
public:
    virtual ~IProfileStore() = default;

    /// Empty when nothing readable is stored.
    virtual std::optional<PlayerProfile> Load() = 0;
    virtual void Save(const PlayerProfile& profile) = 0;
    virtual void Delete() = 0;
};

}

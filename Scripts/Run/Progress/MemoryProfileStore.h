#pragma once

#include "Scripts/Run/Progress/IProfileStore.h"

namespace Kovalune::Run::Progress {

/// Keeps the profile's JSON in memory, and gives it back unrepaired.
class MemoryProfileStore final : public IProfileStore {
public:
    std::optional<PlayerProfile> Load() override;
    void Save(const PlayerProfile& profile) override;
    void Delete() override { _json.reset(); }

private:
    std::optional<std::string> _json;
};

}

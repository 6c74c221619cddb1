/*
 * Filters the pool, shuffles what is left with a seeded generator and returns pointers into the
 * pool, which must outlive the offer.
 */
#include "Scripts/Run/Bo/BoDraft.h"

#include "Engine/Base/Random.h"

namespace Kovalune::Run::Bo::BoDraft {

std::vector<const BoDefinition*> Draw(std::span<const BoDefinition> pool, std::span<const std::string> unlocked,
                                      std::span<const std::string> taken, int count, int seed) {
    std::vector<const BoDefinition*> offer;
    for (const BoDefinition& bo : pool)
        if (std::ranges::count(unlocked, bo.Id) > 0 && std::ranges::count(taken, bo.Id) == 0)
            offer.push_back(&bo);

    const int candidates = static_cast<int>(offer.size());
    Engine::Random random(seed);
    for (int i = candidates - 1; i > 0; --i)
        std::swap(offer[i], offer[random.Next(i + 1)]);

    // The clamp turns a negative count into an empty offer and keeps resize from adding null
    // pointers when candidates are few.
    offer.resize(std::clamp(count, 0, candidates));
    return offer;
}

}

#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Frees the destroyed ones, newest first. A destructor may destroy something more, which the scene still lists: the
/// sweep therefore stops as soon as `interrupted` is set.
template <typename T>
void Sweep(std::vector<std::unique_ptr<T>>& owned, const bool& interrupted) {
    for (std::size_t i = owned.size(); i-- > 0 && !interrupted;) {
        if (!owned[i]->IsAlive()) {
            const std::unique_ptr<T> dead = std::move(owned[i]); // freed once the list is whole again
            owned.erase(owned.begin() + i);
        }
    }
}

}

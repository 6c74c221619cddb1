#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Prefetch.h"

#include <vector>

namespace Engine {

/// The components of one kind in a scene, in order of creation: `scene.System<Roster<T>>()`.
template <typename T>
class Roster {
public:
    void Add(T& member) {
        if (_members.size() == _members.capacity())
            ForgetDead();
        _members.emplace_back(member);
    }

    /// The oldest living member, active or not; null when there is none.
    T* First() const {
        for (const Handle<T>& member : _members)
            if (member)
                return member.Get();
        return nullptr;
    }

    template <typename Visit>
    void ForEachActive(Visit visit) {
        bool hasDead = false;
        for (std::size_t i = 0; i < _members.size(); ++i) {
            // In two steps, since a member must be in the cache before its object can be asked for.
            if (i + 2 * PrefetchDistance < _members.size())
                _members[i + 2 * PrefetchDistance].Prefetch();
            if (i + PrefetchDistance < _members.size())
                if (const T* ahead = _members[i + PrefetchDistance].Get())
                    Prefetch(&ahead->Object());
            const T* member = _members[i].Get();
            hasDead |= member == nullptr;
            if (member != nullptr && member->IsActive())
                visit(*member);
        }
        if (hasDead)
            ForgetDead();
    }

private:
    void ForgetDead() {
        std::erase_if(_members, [](const Handle<T>& member) { return !member; });
    }

    std::vector<Handle<T>> _members;
};

}

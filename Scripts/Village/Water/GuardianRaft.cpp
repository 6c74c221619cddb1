#include "Scripts/Village/Water/GuardianRaft.h"

#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/YSorted.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

/// Behind every part of the guardian, at the same height.
constexpr int UnderGuardian = -8;

constexpr float TiltSpeed = 1.3f;
constexpr float TiltDegrees = 1.2f;

}

GuardianRaft& GuardianRaft::Launch(const Sprite& sprite, Engine::Object& guardian, Engine::Object& parent) {
    Engine::Object& object = parent.CreateChild("Radeau");
    // Added first, so that each frame the raft has moved before it is sorted.
    GuardianRaft& raft = object.Add<GuardianRaft>(guardian);
    SpriteRenderer& renderer = object.Add<SpriteRenderer>(&sprite, MaterialLibrary::Lit);
    object.Add<YSorted>().Track(renderer, UnderGuardian);
    return raft;
}

void GuardianRaft::LateUpdate() {
    Object().SetPosition(_guardian->Position()).SetRotation(TiltDegrees * std::sin(TiltSpeed * Time().Now()));
}

}

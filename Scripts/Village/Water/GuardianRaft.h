#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {
class Sprite;
}

namespace Kovalune::Village {

/// The raft under the guardian on the lagoon. It follows the guardian and rocks gently.
class GuardianRaft final : public Engine::Component {
public:
    static GuardianRaft& Launch(const Engine::Sprite& sprite, Engine::Object& guardian, Engine::Object& parent);

    explicit GuardianRaft(Engine::Object& guardian) : _guardian(guardian) {}

    void LateUpdate() override;

private:
    Engine::Handle<Engine::Object> _guardian;
};

}

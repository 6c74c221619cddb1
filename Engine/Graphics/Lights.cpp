/*
 * Enters each light in its scene's roster on creation, where LightBuffer looks for it.
 */
#include "Engine/Graphics/Lights.h"

#include "Engine/Graphics/Roster.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void GlobalLight::OnCreate() {
    Scene().System<Roster<GlobalLight>>().Add(*this);
}

void PointLight::OnCreate() {
    Scene().System<Roster<PointLight>>().Add(*this);
}

}

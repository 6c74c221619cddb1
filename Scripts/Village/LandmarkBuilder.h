#pragma once

#include "Engine/Base/Color.h"
#include "Scripts/Village/VillageKinds.h"

#include <string>

namespace Engine {
class Object;
}

/// Draws a landmark flat on the ground from plain shapes and lights, for when the art has no picture of it.
namespace Kovalune::Village::LandmarkBuilder {

/// Gives the drawing's root, a child of `parent` at a world position. The tint colours its walls.
Engine::Object& Build(LandmarkKind kind, Engine::Vec2 position, Engine::Object& parent, Engine::Color tint);

/// The name of a landmark's object, drawn or painted.
std::string ObjectName(LandmarkKind kind);

}

/*
 * Enters a drawable in its scene's roster when it is created.
 */
#include "Engine/Graphics/Drawable.h"

#include "Engine/Graphics/Roster.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void Drawable::OnCreate() {
    Scene().System<Roster<Drawable>>().Add(*this);
}

}

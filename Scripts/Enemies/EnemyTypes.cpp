/*
 * Ties each enemy class to the string by which templates ask for it, so a renamed string breaks
 * the templates that use it, while a class can be renamed freely.
 */
#include "Scripts/Enemies/EnemyTypes.h"

#include "Engine/Assets/Assets.h"
#include "Scripts/Enemies/Blower.h"
#include "Scripts/Enemies/FireflySwarm.h"
#include "Scripts/Enemies/MotherShadow.h"
#include "Scripts/Enemies/OwlShadow.h"
#include "Scripts/Enemies/Thief.h"

namespace Kovalune::Enemies {

void RegisterEnemyTypes(Engine::Assets& assets) {
    assets.RegisterComponent<Blower>("Blower");
    assets.RegisterComponent<FireflySwarm>("FireflySwarm");
    assets.RegisterComponent<MotherShadow>("MotherShadow");
    assets.RegisterComponent<OwlShadow>("OwlShadow");
    assets.RegisterComponent<Thief>("Thief");
}

}

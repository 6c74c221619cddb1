/*
 * Sets the drum's subdivision when the module is activated and puts it back to 1 when the night
 * ends.
 */
#include "Scripts/Village/Modules/EchoBeatModule.h"

#include "Engine/Base/Json.h"
#include "Scripts/Core/DrumConductor.h"

namespace Kovalune::Village {

using namespace Engine;

void EchoBeatModule::Map(JsonMapper& json) {
    json("subdivision", _subdivision);
}

void EchoBeatModule::OnActivated() {
    Drum().SetSubdivision(_subdivision);
}

void EchoBeatModule::OnNightEnded() {
    Drum().SetSubdivision(1);
}

}

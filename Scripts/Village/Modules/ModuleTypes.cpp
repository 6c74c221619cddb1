/*
 * Ties the name of each village module, as text, to its component class, so that data can ask for
 * a module by name.
 */
#include "Scripts/Village/Modules/ModuleTypes.h"

#include "Engine/Assets/Assets.h"
#include "Scripts/Village/Modules/AllyPatrolModule.h"
#include "Scripts/Village/Modules/CampusVigilModule.h"
#include "Scripts/Village/Modules/CotonouBlackoutModule.h"
#include "Scripts/Village/Modules/EchoBeatModule.h"
#include "Scripts/Village/Modules/ProcessionModule.h"
#include "Scripts/Village/Modules/RefugeModule.h"
#include "Scripts/Village/Modules/ShrineModule.h"
#include "Scripts/Village/Modules/SweepHazardModule.h"
#include "Scripts/Village/Modules/TideModule.h"
#include "Scripts/Village/Modules/VisibilityModule.h"

namespace Kovalune::Village {

using namespace Engine;

// The strings are what templates must spell, so renaming a class here doesn't require a change of
// data as long as its string stays. A new module needs its own line, with a name that no other
// module uses.
void RegisterModuleTypes(Assets& assets) {
    assets.RegisterComponent<AllyPatrolModule>("AllyPatrolModule");
    assets.RegisterComponent<CampusVigilModule>("CampusVigilModule");
    assets.RegisterComponent<CotonouBlackoutModule>("CotonouBlackoutModule");
    assets.RegisterComponent<EchoBeatModule>("EchoBeatModule");
    assets.RegisterComponent<ProcessionModule>("ProcessionModule");
    assets.RegisterComponent<RefugeModule>("RefugeModule");
    assets.RegisterComponent<ShrineModule>("ShrineModule");
    assets.RegisterComponent<SweepHazardModule>("SweepHazardModule");
    assets.RegisterComponent<TideModule>("TideModule");
    assets.RegisterComponent<VisibilityModule>("VisibilityModule");
}

}

/*
 * Binds the show's pictures to their JSON keys, and joins two files into one FestivalArt when
 * loading.
 */
#include "Scripts/Festival/Stage/FestivalArt.h"

#include "Engine/Assets/Assets.h"

namespace Kovalune::Festival {

void EgungunSet::Map(Engine::JsonMapper& json) {
    json("Calm", Calm);
    json("Whirl", Whirl);
}

FestivalArt FestivalArt::Load(Engine::Assets& assets) {
    auto art = assets.Load<FestivalArt>("FestivalArt.json");
    // Map has no key for Village, so it is filled from its own file, after the load above has made
    // the object that holds it.
    art.Village = assets.Load<Kovalune::Village::VillageArt>("VillageArt.json");
    return art;
}

void FestivalArt::Map(Engine::JsonMapper& json) {
    json("Egungun", Egungun);
    json("Gelede", Gelede);
    json("Spectators", Spectators);
    json("Musicians", Musicians);
    json("Crowd", Crowd);
    json("Garlands", Garlands);
    json("NightSky", NightSky);
    json("DawnSky", DawnSky);
    json("Sand", Sand);
    json("Torch", Torch);
    json("Flame", Flame);
    json("Rooster", Rooster);
    json("Shadow", Shadow);
}

}

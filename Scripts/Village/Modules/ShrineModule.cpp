/*
 * Draws a pulsing ring around the plaza and waits for the guardian to dash into it. The first such
 * dash dims the ring, fulfils a random wish and passes its text to listeners and to the
 * announcement. After that, Update does nothing until the next activation.
 */
#include "Scripts/Village/Modules/ShrineModule.h"

#include "Engine/Base/Json.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

// WishCount is the bound of the draw, so a new wish goes before it and needs its own case in
// Fulfil.
enum Wish { Lamps, Cord, Calm, WishCount };

}

void ShrineModule::Map(JsonMapper& json) {
    json("radius", _radius);
}

void ShrineModule::OnActivated() {
    _used = false;
    _halo = &AddSprite(Object(), "Halo du fétiche", ProceduralSprites::Ring(0.12f), Village().Layout().Plaza(),
                       MaterialLibrary::Unlit, DepthSort::GroundDecal + 4, Palette::ClothRed);
    _halo->Object().SetLocalScale(2.2f * _radius);
}

void ShrineModule::Update() {
    if (_used)
        return;
    // The opacity swings between 0.2 and 1.
    _halo->SetColor(Palette::ClothRed.WithAlpha(0.6f + 0.4f * std::sin(4 * Time().Now())));
    const auto& guardian = Guardian();
    // Walking or standing in the ring isn't enough; the guardian's edge must be within it during a
    // dash.
    if (guardian.IsDashing() &&
        glm::distance(guardian.Position(), Village().Layout().Plaza()) <= _radius + guardian.BodyRadius())
        Grant();
}

void ShrineModule::Grant() {
    _used = true;
    _halo->SetColor(Palette::Straw.WithAlpha(0.25f));
    const std::string_view text = Fulfil(Chance().Next(WishCount));
    OnWishGranted.Raise(text);
    Announce(fmt::format("Dankoli exauce : {}", text), false);
}

// The texts are literals, so the views returned stay valid after the call.
std::string_view ShrineModule::Fulfil(int wish) {
    switch (wish) {
    case Lamps:
        for (House* house : Village().Houses())
            if (!house->IsTaken())
                house->Lamp().Relight();
        return "Toutes les lampes rallumées";
    case Cord: Cords().Grant(1); return "Une corde de plus";
    // Calm lands here, and the test accepts every actor wherever it is.
    default: Village().DispelActors([](Vec2) { return true; }); return "Les azé dispersés";
    }
}

}

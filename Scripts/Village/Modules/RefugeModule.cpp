/*
 * Lays out a row of rings and times how long the guardian stays inside each one. A ring brightens
 * as the time adds up, then gives one cord, fades and is no longer updated.
 */
#include "Scripts/Village/Modules/RefugeModule.h"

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

constexpr float SideInset = 2;
constexpr float ShoreGap = 0.6f;
constexpr float WaitingAlpha = 0.35f;
constexpr float FullAlpha = 0.95f;
constexpr Color Spent = Palette::Straw.WithAlpha(0.2f);

}

void RefugeModule::Map(JsonMapper& json) {
    json("count", _count);
    json("radius", _radius);
    json("holdSeconds", _holdSeconds);
}

void RefugeModule::OnActivated() {
    const Rect line = Village().Layout().Bounds().Grown(-SideInset);
    // Adding the radius keeps the whole circle beyond the shore line, with the gap to spare.
    const float y = Village().Layout().ShoreLine() + _radius + ShoreGap;
    for (int i = 0; i < _count; ++i) {
        // Each ring takes the middle of an equal share of the line: three rings stand at 1/6, 1/2
        // and 5/6 of it.
        const Vec2 position(Lerp(line.XMin(), line.XMax(), (static_cast<float>(i) + 0.5f) / static_cast<float>(_count)),
                            y);
        // White until its first frame gives it the colour of its hold.
        SpriteRenderer& ring = AddSprite(Object(), fmt::format("Acadja {}", i + 1), ProceduralSprites::Ring(0.2f),
                                         position, MaterialLibrary::Unlit, DepthSort::GroundDecal + 2);
        ring.Object().SetLocalScale(2 * _radius);
        _refuges.push_back({&ring, position});
    }
}

void RefugeModule::Update() {
    for (Refuge& refuge : _refuges)
        if (!refuge.Used)
            Tick(refuge);
}

void RefugeModule::Tick(Refuge& refuge) {
    const bool inside = glm::distance(Guardian().Position(), refuge.Position) <= _radius;
    // Leaving the ring loses all the time held, so the stay must be unbroken.
    refuge.Held = inside ? refuge.Held + Time().Delta() : 0;
    if (refuge.Held < _holdSeconds) {
        // The division is sound here, since a held time of zero or more that is below the limit
        // means the limit is above zero.
        refuge.Visual->SetColor(Palette::Trance.WithAlpha(Lerp(WaitingAlpha, FullAlpha, refuge.Held / _holdSeconds)));
        return;
    }
    // This flag makes Update skip the ring, so the cord is granted once.
    refuge.Used = true;
    refuge.Visual->SetColor(Spent);
    Cords().Grant(1);
    Announce("L'acadja te rend une corde", false);
}

}

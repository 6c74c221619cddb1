/*
 * Builds the scenery of the square once, then changes just its colours, angles and scales as the
 * show runs. The constructor places the sand, rooster, houses and garlands through one StageProps
 * and keeps hold of the renderers that Tick must touch again. Tick reads the dawn value from the
 * moment to tint houses and sand and to drive the sky, while the torches and the rooster get the
 * whole moment because they also depend on the act.
 */
#include "Scripts/Festival/Stage/Backdrop.h"

#include "Scripts/Core/DepthSort.h"

namespace Kovalune::Festival {

using namespace Engine;
using namespace Core;

namespace {

constexpr Color HouseNight{0.56f, 0.46f, 0.68f};
constexpr Color HouseDawn{1, 0.84f, 0.72f};
constexpr Color SandDawn{1, 0.93f, 0.85f};

constexpr int RowOrder = DepthSort::Water; // between the sky and the sand
constexpr float RoosterScale = 0.75f;
constexpr float CrowEnd = 2.6f; // seconds into the dawn

}

Backdrop::Backdrop(StageProps props, const FestivalArt& art, StageFrame frame)
    : _props(props), _sky(props, art, frame), _torches(props, art, frame),
      _sand(props.Add("Sable", art.Sand, {0, -4.4f}, 1, DepthSort::GroundDecal)),
      _rooster(props.Add("Coq", art.Rooster, {0.35f, 3.65f}, RoosterScale, RowOrder + 4)) {
    BuildHouses(art.Village);
    _sand.Object().SetLocalScale({1.1f, 1.18f});
    // The counter sets both height and drawing order: the first garland hangs at 2.35, the second
    // at 3.2 and one order higher. The place is worked out before the call below increments the
    // counter, so both use the same value.
    for (int i = 0; const Sprite* garland : art.Garlands) {
        const Vec2 place(0, 2.35f + 0.85f * static_cast<float>(i));
        _garlands.push_back(&props.Add("Guirlande", garland, place, 1.05f, DepthSort::Flying + i++));
    }
}

void Backdrop::Tick(const FestivalMoment& moment) {
    const float dawn = moment.Dawn();
    _sky.Tick(dawn);
    for (SpriteRenderer* house : _houses)
        house->SetColor(Lerp(HouseNight, HouseDawn, dawn));
    _sand.SetColor(Lerp(Color::White(), SandDawn, dawn));
    // The 2 radians between neighbours keep them from swaying in step. The game's clock runs on
    // across acts, so the sway does not jump when one begins.
    for (std::size_t i = 0; i < _garlands.size(); ++i)
        _garlands[i]->Object().SetRotation(0.8f * std::sin(2 * static_cast<float>(i) + 1.1f * _props.Now()));
    _torches.Tick(moment);
    TickRooster(moment);
}

void Backdrop::BuildHouses(const Village::VillageArt& art) {
    using Village::DecorKind;
    using Village::HouseStyle;
    // The layers passed below run from 0 to 3, which keeps the whole row under the rooster's 4.
    const auto add = [this](std::string name, const Sprite* sprite, Vec2 foot, float scale, int layer) {
        _houses.push_back(&_props.Add(std::move(name), sprite, foot, scale, RowOrder + layer));
    };
    constexpr float Street = StageFrame::Horizon;
    add("Arbre sacré", art.Landmark(Village::LandmarkKind::SacredTree), {-1.1f, 1.75f}, 1.15f, 0);
    add("Cocotier", art.DecorSprite(DecorKind::Coconut, 0), {-3.1f, 1.8f}, 1.35f, 1);
    add("Cocotier", art.DecorSprite(DecorKind::Coconut, 1), {3.3f, 1.8f}, 1.45f, 1);
    add("Palmier", art.DecorSprite(DecorKind::OilPalm, 0), {1.15f, 1.8f}, 1.25f, 1);
    add("Maison", art.House(HouseStyle::AfroBrazilian, 0), {-4.3f, Street}, 1.2f, 2);
    add("Maison", art.House(HouseStyle::TinRoof, 1), {-2.2f, Street}, 1.05f, 2);
    add("Maison", art.House(HouseStyle::AfroBrazilian, 1), {0.1f, Street}, 1.2f, 3);
    add("Maison", art.House(HouseStyle::Urban, 0), {2.3f, Street}, 1.05f, 2);
    add("Maison", art.House(HouseStyle::AfroBrazilian, 2), {4.4f, Street}, 1.2f, 3);
}

void Backdrop::TickRooster(const FestivalMoment& moment) {
    const bool crows =
        moment.Act() == FestivalAct::Dawn && moment.Local > FestivalProgramme::CrowAt && moment.Local < CrowEnd;
    // The absolute value gives one stretch about every 0.35 seconds (pi / 9). At its peak the
    // height scale is 0.75 * 1.12 = 0.84, while the width stays at 0.75.
    const float stretch = crows ? 1 + 0.12f * std::abs(std::sin(9 * moment.Local)) : 1;
    _rooster.SetEnabled(moment.Reached(FestivalAct::Dawn));
    _rooster.Object().SetLocalScale(Vec2(1, stretch) * RoosterScale);
}

}

#include "Scripts/Village/Outskirts.h"

#include "Engine/Base/Random.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/VillageArt.h"
#include "Scripts/Village/VillageAssembly.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

constexpr Vec2 Cell(1.55f, 1.25f); // holds one plant at most
constexpr float SideOverrun = 1;
constexpr float RoofRoom = 1.2f;    // left clear above the bounds
constexpr float DeepestWood = 6;    // how far from the bounds the grove is at its thickest
constexpr float CrownHeight = 2.5f; // a plant whose foot is off screen by less than this still shows

// The north recedes into the haze; the south is the foreground, large and dark.
constexpr Color Haze{0.9f, 0.94f, 1, 1};
constexpr Color Foreground{0.74f, 0.8f, 0.92f, 1};
constexpr float FarScale = 1.05f;
constexpr float NearScale = 1.5f;

/// The share of the cells that are planted, where the grove is thickest.
float Lushness(Biome biome) {
    switch (biome) {
    case Biome::Laterite: return 0.95f;
    case Biome::Sand:
    case Biome::Lagoon: return 0.8f;
    case Biome::Savanna: return 0.7f;
    case Biome::Sahel: break;
    }
    return 0.5f;
}

}

std::vector<Object*> PlantOutskirts(Object& root, const VillageDefinition& definition, const VillageLayout& layout,
                                    const VillageArt& art, Random& random) {
    const bool afloat = definition.Biome == Biome::Lagoon;
    std::vector<DecorKind> kinds = definition.Decor;
    std::erase_if(kinds, [&](DecorKind kind) {
        return Floats(kind) != afloat || kind == DecorKind::Granary || kind == DecorKind::Pirogue;
    });
    if (kinds.empty() || definition.DecorCount <= 0)
        return {};

    const Rect bounds = layout.Bounds();
    const Rect clearing = Rect::FromCorners(bounds.Min(), bounds.Max() + Vec2(0, RoofRoom));
    const float width = bounds.Width + 2 * SideOverrun;
    const Rect seen = Rect::Around(clearing.Center(), {width, width / TallestScreen});
    const float south = layout.WaterBand() ? clearing.YMax() : seen.YMin() - CrownHeight;

    const auto drawKind = [&] { return kinds[static_cast<std::size_t>(random.Next(static_cast<int>(kinds.size())))]; };
    std::vector<Object*> floating;
    for (float y = south; y < seen.YMax(); y += Cell.y) {
        for (float x = seen.XMin(); x < seen.XMax(); x += Cell.x) {
            Vec2 foot(x, y);
            foot.x += Cell.x * random.Real();
            foot.y += Cell.y * random.Real();
            const bool north = foot.y > clearing.Center().y;
            const float depth = Clamp01((north ? foot.y - clearing.YMax() : clearing.YMin() - foot.y) / DeepestWood);

            // The sides close in first, which rounds the clearing.
            const float aside = std::abs(foot.x - seen.Center().x) / (width / 2);
            if (random.Real() >= Lushness(definition.Biome) * Clamp01(0.9f * depth + aside * aside))
                continue;

            DecorKind kind = drawKind();
            if (kind == DecorKind::Bush) // a second draw, since it takes trees to make a grove
                kind = drawKind();
            const Sprite* sprite = art.DecorSprite(kind, random.Next());
            const float scale = Lerp(1.0f, north ? FarScale : NearScale, depth) * random.Range(0.85f, 1.2f);
            if (!sprite || (foot.y < clearing.YMax() && foot.y + scale * sprite->Bounds().YMax() > clearing.YMin()) ||
                layout.CrossesTrack(Covered(*sprite, foot, scale)))
                continue;

            SpriteRenderer& plant = AddSprite(root, "Lisière", sprite, foot, MaterialLibrary::Lit,
                                              afloat ? DepthSort::GroundDecal : DepthSort::Order(foot.y),
                                              Lerp(Color::White(), north ? Haze : Foreground, depth));
            plant.SetFlipX(random.Real() < 0.5f);
            plant.Object().SetLocalScale(scale);
            if (afloat)
                floating.push_back(&plant.Object());
        }
    }
    return floating;
}

}

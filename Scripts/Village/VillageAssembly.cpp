/*
 * Builds a village in one pass from its definition, its layout and a seed, and returns the pieces
 * that are used afterwards. Each step adds children to the root, and painted sprites replace
 * shapes drawn in code wherever the art has them. Rocks, houses and decor draw from one random
 * stream in turn, so a change to the order or number of draws changes what a seed produces.
 */
#include "Scripts/Village/VillageAssembly.h"

#include "Engine/Graphics/Lights.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/LandmarkBuilder.h"
#include "Scripts/Village/VillageArt.h"
#include "Scripts/Village/Water/ShoreWater.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

/// The footprint that a painted house covers at scale 1.
constexpr float PaintedHouseSize = 1.5f;

/// A painted landmark stands behind the plaza, so that the guardian starts in front of it.
constexpr float LandmarkLift = 1.1f;

constexpr float GroundMargin = 14;
constexpr float WallThickness = 2;

// What the decor keeps clear of.
constexpr float FloatingSpacing = 2;
// Land plants stay this far north of the top edge of any water.
constexpr float QuayDepth = 2.9f;
constexpr float PlazaClearance = 3;

// Holds the inputs and the random stream for a single build. The root, definition, layout and art
// are referenced, not copied, so they must outlive it.
class Assembly {
public:
    Assembly(Object& root, const VillageDefinition& definition, const VillageLayout& layout, const VillageArt* art,
             int seed)
        : _root(root), _definition(definition), _layout(layout), _bounds(layout.Bounds()), _art(art), _random(seed) {}

    // The scenery is moved out at the end, so an Assembly can build only once. Houses come before
    // decor in the random stream.
    VillageScenery Build() {
        BuildGround();
        BuildPlaza();
        BuildObstacles();
        BuildBoundaryWalls();
        BuildLandmark();
        for (const Vec2& position : _layout.HousePositions())
            BuildHouse(position);
        BuildDecor();
        return std::move(_scenery);
    }

private:
    void BuildGround() {
        const float width = _bounds.Width + GroundMargin;
        // Tall enough for the narrowest screen: bounds of 16 by 10 give a width of 30 and a height
        // of 30 / 0.4 = 75, not 24.
        const float tall = std::max(_bounds.Height + GroundMargin, width / TallestScreen);
        const float top = _bounds.Center().y + tall / 2;
        // Only the bottom edge is raised to the floor; the top stays, and the centre is worked out
        // again from both.
        const float floor = std::max(top - tall, GroundFloor());
        const Vec2 size(width, top - floor);
        const Vec2 center(_bounds.Center().x, (top + floor) / 2);

        // A tile repeats over the area at its own size, while the plain square is stretched by its
        // scale and needs the palette's colour as well as the tint.
        if (const Sprite* tile = _art ? _art->Ground(_definition.Biome) : nullptr) {
            _scenery.Ground = &CreateSprite("Sol", tile, center, DepthSort::Ground, _definition.GroundTint);
            _scenery.Ground->SetTiledSize(size);
        } else {
            _scenery.Ground = &CreateSprite("Sol", ProceduralSprites::Square(), center, DepthSort::Ground,
                                            Palette::Ground * _definition.GroundTint);
            _scenery.Ground->Object().SetLocalScale(size);
        }
    }

    /// The ground ends just under painted water.
    float GroundFloor() const {
        // Minus infinity never wins the max in BuildGround, so without art or a water band the
        // ground keeps its full height.
        return _art && _layout.WaterBand() ? _layout.ShoreLine() - ShoreWater::GroundOverlap : -Infinity;
    }

    // The patch lies one order above the ground, so that it shows on top of it. A lagoon has no
    // earth to tread.
    void BuildPlaza() {
        constexpr Color TroddenEarth{1, 0.92f, 0.78f, 0.22f};
        if (_definition.Biome == Biome::Lagoon)
            return;
        CreateSprite("Place", ProceduralSprites::SoftGlow(), _layout.Plaza(), DepthSort::Ground + 1, TroddenEarth)
            .Object()
            .SetLocalScale({5.5f, 3.2f});
    }

    void BuildObstacles() {
        for (const Obstacle& obstacle : _layout.Obstacles()) {
            const bool rocks = obstacle.Kind == ObstacleKind::Rock;
            Wall(rocks ? "Rochers" : "Eau", obstacle.Area.Center(), obstacle.Area.Size());
            // The collider takes the whole area, but rocks are drawn only up to 2 units outside
            // the bounds.
            if (rocks)
                BuildRocks(obstacle.Area.Intersection(_bounds.Grown(2)));
        }
    }

    void BuildRocks(const Rect& area) {
        if (!_art || !_art->Rock) {
            CreateSprite("Rochers", ProceduralSprites::Square(), area.Center(), DepthSort::GroundDecal,
                         Palette::Ground * 1.5f)
                .Object()
                .SetLocalScale(area.Size());
            return;
        }
        constexpr float Spacing = 1.1f;
        constexpr float Scatter = 0.3f;
        // Rows are 0.88 apart and columns 1.1, and each rock shifts by up to 0.15 either way on
        // both axes. Its depth comes from the shifted y, so that rocks further south overlap those
        // behind them.
        for (float y = area.YMin() + 0.3f; y <= area.YMax(); y += 0.8f * Spacing) {
            for (float x = area.XMin() + 0.4f; x <= area.XMax(); x += Spacing) {
                Vec2 position(x, y);
                position.x += (_random.Real() - 0.5f) * Scatter;
                position.y += (_random.Real() - 0.5f) * Scatter;
                Vary(CreateSprite("Rocher", _art->Rock, position, DepthSort::Order(position.y)), 0.7f, 0.35f);
            }
        }
    }

    void BuildBoundaryWalls() {
        const Vec2 center = _bounds.Center();
        // The walls are centred 1 unit outside the bounds, half their thickness, so their inner
        // faces lie on the edges. The north and south walls are longer by a thickness at each end,
        // which closes the corners.
        const Rect line = _bounds.Grown(WallThickness / 2);
        const Vec2 across(_bounds.Width + 2 * WallThickness, WallThickness);
        const Vec2 upright(WallThickness, _bounds.Height);
        Wall("Mur nord", {center.x, line.YMax()}, across);
        Wall("Mur sud", {center.x, line.YMin()}, across);
        Wall("Mur est", {line.XMax(), center.y}, upright);
        Wall("Mur ouest", {line.XMin(), center.y}, upright);
    }

    void BuildLandmark() {
        const LandmarkKind kind = _definition.Landmark;
        if (kind == LandmarkKind::None)
            return;
        const Vec2 foot = _layout.Plaza() + Vec2(0, LandmarkLift);
        if (const Sprite* painted = _art ? _art->Landmark(kind) : nullptr)
            CreateSprite(LandmarkBuilder::ObjectName(kind), painted, foot, DepthSort::Order(foot.y));
        else
            LandmarkBuilder::Build(kind, _layout.Plaza(), _root, _definition.WallTint);
    }

    // The centre is that of the square footprint, which is also the collider. A painted house is
    // placed by the middle of its south edge, a plain square by its centre.
    void BuildHouse(Vec2 center) {
        constexpr float MirrorChance = 0.35f;
        const float size = _layout.HouseSize();
        const Vec2 base(center.x, center.y - size / 2);
        Object& house = Wall(fmt::format("Maison {}", _scenery.Houses.size() + 1), center, Vec2(size));

        // DrawFrom needs at least one item, hence the fixed style for an empty list.
        const HouseStyle style =
            _definition.HouseStyles.empty() ? HouseStyle::TinRoof : DrawFrom(_definition.HouseStyles);
        const Sprite* painted = _art ? _art->House(style, _random.Next()) : nullptr;
        SpriteRenderer& walls = AddSprite(house, "Case", painted ? painted : ProceduralSprites::Square(),
                                          painted ? base : center, MaterialLibrary::Lit, DepthSort::Order(base.y));
        // A painted house covers 1.5 units at scale 1, so a footprint of 1.2 needs a scale of 0.8;
        // the square is scaled by the size itself.
        walls.Object().SetLocalScale(painted ? size / PaintedHouseSize : size);
        // The draw is skipped for unpainted walls, so the presence of art also shifts the later
        // random numbers.
        walls.SetFlipX(painted && _random.Real() < MirrorChance);

        Lamp& lamp = BuildLamp(house, base + Vec2(0.22f, 0.4f) * size, DepthSort::Order(base.y, 2));
        // The component is added last because it takes the finished lamp and walls. A painted
        // house gets white, which leaves its own colours as they are.
        _scenery.Houses.push_back(
            &house.Add<House>(lamp, walls, painted ? Color::White() : Palette::Wall * _definition.WallTint));
    }

    static Lamp& BuildLamp(Object& house, Vec2 position, int order) {
        Object& object = house.CreateChild("Lampe").SetPosition(position);
        PointLight& light = object.Add<PointLight>();
        light.SetFalloff(0.6f);
        SpriteRenderer& glow =
            AddSprite(object, "Lueur", ProceduralSprites::Disc(), position, MaterialLibrary::Unlit, order);
        glow.Object().SetLocalScale(0.32f);
        Lamp& lamp = object.Add<Lamp>();
        lamp.Initialize(light, glow);
        return lamp;
    }

    void BuildDecor() {
        constexpr int AttemptsPerItem = 12;
        if (!_art || _definition.Decor.empty())
            return;
        const int count = _definition.DecorCount;
        // The limit on attempts ends the loop when little room is left: 20 items get at most 240
        // tries, and fewer than 20 may be placed. A count of zero or less places nothing.
        for (int placed = 0, attempts = 0; placed < count && attempts < AttemptsPerItem * count; ++attempts) {
            const DecorKind kind = DrawFrom(_definition.Decor);
            const float x = _random.Range(_bounds.XMin() - 1.5f, _bounds.XMax() + 1.5f);
            const float y = _random.Range(_bounds.YMin() - 1, _bounds.YMax() + 1.5f);
            // A refused place or a kind without a sprite uses up the attempt, and the next one
            // draws a new kind and position.
            const Sprite* sprite = CanPlaceDecor(kind, {x, y}) ? _art->DecorSprite(kind, _random.Next()) : nullptr;
            if (!sprite)
                continue;
            const int order = kind == DecorKind::Hyacinth ? DepthSort::GroundDecal : DepthSort::Order(y);
            SpriteRenderer& decor = CreateSprite(fmt::format("Décor {}", NameOf(kind)), sprite, {x, y}, order);
            Vary(decor, 0.85f, 0.3f);
            // CanPlaceDecor reads this list to space out later floaters, so it must be filled as
            // they are placed.
            if (Floats(kind))
                _scenery.Floating.push_back(&decor.Object());
            ++placed;
        }
    }

    // Tests the water first, then the plaza, the other floaters and the houses. In a lagoon
    // everything counts as water, so only floating kinds pass.
    bool CanPlaceDecor(DecorKind kind, Vec2 place) const {
        bool inWater = _definition.Biome == Biome::Lagoon;
        for (const Obstacle& obstacle : _layout.Obstacles()) {
            // Compares y alone, so the quay stays free along its whole length, even beyond the
            // sides of the water.
            if (obstacle.Kind == ObstacleKind::Water && !Floats(kind) && place.y < obstacle.Area.YMax() + QuayDepth)
                return false;
            if (obstacle.Area.Contains(place)) {
                if (obstacle.Kind == ObstacleKind::Rock)
                    return false;
                inWater = true;
            }
        }
        // Floating kinds need water and the others need land; a mismatch either way is refused.
        if (Floats(kind) != inWater || glm::distance(place, _layout.Plaza()) < PlazaClearance)
            return false;

        const auto crowds = [&](const Object* floater) {
            return glm::distance(floater->Position(), place) < FloatingSpacing;
        };
        // Only floaters keep apart from each other; plants on land may overlap.
        if (inWater && std::ranges::any_of(_scenery.Floating, crowds))
            return false;

        // The clearance is wider than the house and reaches further north, where the roof rises above the footprint.
        const float size = _layout.HouseSize();
        // For a house of size 2 this keeps 1.8 clear on either side, 2 to the south and 2.6 to the
        // north.
        return std::ranges::none_of(_layout.HousePositions(), [&](Vec2 house) {
            return house.x - 0.9f * size <= place.x && place.x < house.x + 0.9f * size &&
                   house.y - 0.5f * size - 1 <= place.y && place.y < house.y + 0.5f * size + 1.6f;
        });
    }

    /// Mirrors one sprite in two and draws its size, so that copies do not look alike.
    void Vary(SpriteRenderer& renderer, float smallest, float spread) {
        renderer.SetFlipX(_random.Real() < 0.5f);
        // A smallest size of 0.85 and a spread of 0.3 give scales from 0.85 to 1.15.
        renderer.Object().SetLocalScale(smallest + spread * _random.Real());
    }

    // The list must not be empty; both callers check that first. An item listed twice is drawn
    // twice as often.
    template <typename T>
    T DrawFrom(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(_random.Next(static_cast<int>(items.size())))];
    }

    /// An object that blocks the guardian.
    Object& Wall(std::string name, Vec2 center, Vec2 size) {
        Object& wall = _root.CreateChild(std::move(name)).SetPosition(center);
        wall.Add<BoxCollider>(size);
        return wall;
    }

    SpriteRenderer& CreateSprite(std::string name, const Sprite* sprite, Vec2 position, int order, Color color = {}) {
        return AddSprite(_root, std::move(name), sprite, position, MaterialLibrary::Lit, order, color);
    }

    Object& _root;
    const VillageDefinition& _definition;
    const VillageLayout& _layout;
    const Rect& _bounds;
    const VillageArt* _art;
    Random _random;
    VillageScenery _scenery;
};

}

VillageScenery AssembleVillage(Object& root, const VillageDefinition& definition, const VillageLayout& layout,
                               const VillageArt* art, int seed) {
    return Assembly(root, definition, layout, art, seed).Build();
}

}

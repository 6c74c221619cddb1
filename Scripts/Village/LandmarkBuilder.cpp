/*
 * Draws each landmark from squares, discs, rings and point lights, all of them children of one
 * root object. `Build` makes the root, and a short-lived `Painter` picks the drawing by kind and
 * adds the parts through a few helpers. The painter can go afterwards, because the parts belong to
 * the scene. The tint reaches only wall colours; the other colours are the same for every tint.
 */
#include "Scripts/Village/LandmarkBuilder.h"

#include "Engine/Graphics/Lights.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Village/AddSprite.h"

namespace Kovalune::Village::LandmarkBuilder {

using namespace Engine;
using namespace Core;
using namespace Core::Palette;

namespace {

// The drawings use layers -1 to 5, so a landmark spans `GroundDecal` + 4 to + 10. A new layer
// beyond these may collide with whatever is sorted next to them.
constexpr int SortingOrder = DepthSort::GroundDecal + 5;

/// Darkens a colour without making it transparent.
constexpr Color Shade(Color color, float factor) {
    return (color * factor).WithAlpha(color.A);
}

/// Calls `draw` with each whole number from `first` to `last`.
template <typename Draw>
void Series(int first, int last, Draw draw) {
    // Both ends count: -2 to 2 draws five times. The number is passed as a float so that the
    // drawings can multiply it into places and angles.
    for (int k = first; k <= last; ++k)
        draw(static_cast<float>(k));
}

bool IsEven(float k) {
    // Holds for negative numbers too: -2 leaves -0, which equals 0, while -1 leaves -1.
    return std::fmod(k, 2.0f) == 0;
}

/// The drawings. Places are relative to the root, and layers to `SortingOrder`.
class Painter {
public:
    Painter(Object& root, Color tint) : _root(root), _tint(tint), _wall(Wall * tint) {}

    void Draw(LandmarkKind kind) {
        // There is no default case, so a compiler can warn when a new kind has no drawing.
        switch (kind) {
        case LandmarkKind::RedStar: return RedStar();
        case LandmarkKind::Lagoon: return Rectangle({0, 0}, {6, 1.6f}, Lerp(Night, Trance, 0.35f), -1);
        case LandmarkKind::Mosque: return Mosque();
        case LandmarkKind::PythonTemple: return PythonTemple();
        case LandmarkKind::SacredForest: return SacredForest();
        case LandmarkKind::Campus: return Campus();
        case LandmarkKind::Stilts: return Stilts();
        case LandmarkKind::DrumMarket: return DrumMarket();
        case LandmarkKind::Lake: return Lake();
        case LandmarkKind::SacredTree: return SacredTree();
        case LandmarkKind::RoyalPalace: return RoyalPalace();
        case LandmarkKind::Railway: return Railway();
        case LandmarkKind::CityGate: return CityGate();
        case LandmarkKind::Fetish: return Fetish();
        case LandmarkKind::Hills: return Hills();
        case LandmarkKind::TwinHills: return TwinHills();
        case LandmarkKind::Roundabout: return Roundabout();
        case LandmarkKind::KolaMarket: return KolaMarket();
        case LandmarkKind::ParadeGround: return ParadeGround();
        case LandmarkKind::Tata: return Tata();
        case LandmarkKind::River: return River();
        // These kinds draw nothing, yet `Build` still returns a root for them, without parts.
        case LandmarkKind::None:
        case LandmarkKind::Beach: return;
        }
    }

private:
    void RedStar() {
        // Five bars, each 2.2 by 0.484, cross at the centre in steps of 36 degrees. Both ends of a
        // bar show, which makes a star of ten points.
        Series(0, 4, [&](float k) {
            Shape("Branche", ProceduralSprites::Square(), {0, 0}, Vec2(1, 0.22f) * 2.2f, ClothRed).SetRotation(36 * k);
        });
        Glow({0, 0}, 2.6f, ClothRed, 0.9f);
    }

    void Mosque() {
        // This wall has a colour of its own, 40 percent of the way to yellow, so the tint is
        // applied here and not taken from `_wall`.
        Rectangle({0, 0}, {2.4f, 1.8f}, Lerp(Wall, ClothYellow, 0.4f) * _tint);
        Disc({0, 1.1f}, 1.3f, Lerp(ClothRed, ClothYellow, 0.5f));
        // The towers reach up to 2.1 and the dome to 1.75, so they stand out above it.
        Pair({1.5f, 0.6f}, {0.45f, 3}, _wall);
        Glow({0, 1.1f}, 2.4f, ClothYellow, 0.7f);
    }

    void PythonTemple() {
        Disc({0, 0}, 2.4f, _wall);
        Ring({0, 0}, 2.4f, ClothYellow, 0.1f);
        Disc({0, 0}, 0.5f, Trance);
        Glow({0, 0}, 2.2f, Trance, 0.8f);
    }

    void SacredForest() {
        // Five crowns, 72 degrees apart on a circle of radius 1.4. Neighbouring centres lie about
        // 1.65 apart, so crowns 1.3 wide do not touch.
        Series(0, 4, [&](float k) { Disc(1.4f * Direction(TwoPi * k / 5), 1.3f, Lerp(Ground, Trance, 0.3f)); });
    }

    void Campus() {
        Pair({1.2f, 0}, {1.6f, 3.2f}, _wall);
        // Each two numbers share a height, even on the left and odd on the right: 0 and 1 at -1, 2
        // and 3 at 0, 4 and 5 at 1.
        Series(0, 5, [&](float k) { Glow({IsEven(k) ? -1.2f : 1.2f, std::floor(k / 2) - 1}, 0.5f, Lamp, 0.9f); });
    }

    void Stilts() {
        // The posts end at height 0.4, exactly where the platform's lower edge begins.
        Series(-2, 2, [&](float k) { Rectangle({1.1f * k, -0.4f}, {0.2f, 1.6f}, Shade(Straw, 0.45f)); });
        Rectangle({0, 0.6f}, {5.2f, 0.4f}, Shade(Straw, 0.65f));
    }

    void DrumMarket() {
        Series(-2, 2, [&](float k) { Disc({0.9f * k, 0}, 0.7f, IsEven(k) ? ClothRed : Straw); });
        Glow({0, 0}, 3, ClothYellow, 0.6f);
    }

    void Lake() {
        Series(-2, 2, [&](float k) { Ring({1.4f * k, 0}, 1.1f, Straw * 0.7f, 0.15f); });
    }

    void SacredTree() {
        Disc({0, 0}, 3.2f, Lerp(Ground, Trance, 0.25f));
        Disc({0, 0}, 0.7f, Wall * 0.6f);
        Glow({0, 0}, 3.4f, Trance, 0.5f);
    }

    void RoyalPalace() {
        Rectangle({0, 0}, {4.2f, 2.6f}, _wall);
        // Layer 1 keeps both cloth bands above the wall, which lies on layer 0.
        Rectangle({0, 0.2f}, {3.6f, 0.5f}, ClothRed, 1);
        Rectangle({0, -0.6f}, {3.6f, 0.5f}, ClothYellow, 1);
        Glow({0, 0}, 3.6f, ClothYellow, 0.7f);
    }

    void Railway() {
        Rectangle({0, 0}, {40, 1.2f}, Shadow * 1.3f);
        // Thirty-three sleepers reach 19.35 to either side, just inside the bed's 20. Bed,
        // sleepers and rails take layers 0, 1 and 2, so the rails lie on top.
        Series(-16, 16, [&](float k) { Rectangle({1.2f * k, 0}, {0.3f, 1.2f}, Straw * 0.5f, 1); });
        for (const float y : {0.35f, -0.35f})
            Rectangle({0, y}, {40, 0.12f}, Ivory * 0.5f, 2);
    }

    void CityGate() {
        Pair({1.4f, 0}, {0.8f, 3}, _wall);
        // The lintel is as wide as the gate: each pillar ends at 1.4 + 0.4 = 1.8, half of 3.6.
        Rectangle({0, 1.3f}, {3.6f, 0.6f}, ClothRed, 1);
        Glow({0, 0}, 2.6f, ClothYellow, 0.6f);
    }

    void Fetish() {
        Disc({0, 0}, 1.6f, Ground * 1.2f);
        // Twelve strips, one every 30 degrees, centred 0.6 from the middle. The place needs
        // radians and the rotation degrees, hence the conversion in only one of them.
        Series(0, 11, [&](float k) {
            Rectangle(0.6f * Direction(Radians(30 * k)), {0.12f, 0.7f}, Straw * 0.8f, 1, 30 * k);
        });
        Glow({0, 0}, 2.4f, ClothRed, 0.6f);
    }

    void Hills() {
        // The unlike factors scatter six hills without random numbers, so the group looks the same
        // on every build. The diameters repeat 1.4, 1.7 and 2.0.
        Series(0, 5, [&](float k) {
            Disc({2.2f * std::cos(1.1f * k), 1.4f * std::sin(1.7f * k)}, 1.4f + 0.3f * std::fmod(k, 3.0f),
                 Ground * 1.3f);
        });
    }

    void TwinHills() {
        for (const float x : {-1.5f, 1.5f})
            Disc({x, 0}, 2.4f, Ground * 1.3f);
    }

    void Roundabout() {
        Ring({0, 0}, 3.2f, Ground * 1.4f, 0.25f);
        Disc({0, 0}, 1, ClothYellow);
        Glow({0, 0}, 3.4f, Lamp, 0.8f);
    }

    void KolaMarket() {
        // Stalls 0.9 wide stand 1.1 apart, which leaves paths of 0.2 between them.
        Series(-2, 2, [&](float k) { Rectangle({1.1f * k, 0}, {0.9f, 0.9f}, IsEven(k) ? ClothRed : ClothYellow); });
        Glow({0, 0}, 3.2f, ClothYellow, 0.6f);
    }

    void ParadeGround() {
        Rectangle({0, 0}, {7, 3}, Ground * 1.25f, -1);
        for (const float y : {1.3f, -1.3f})
            Rectangle({0, y}, {7, 0.15f}, Ivory * 0.5f);
    }

    void Tata() {
        Rectangle({0, 0}, {2.4f, 2}, _wall);
        for (const Vec2& turret : {Vec2(-1, 1), Vec2(1, 1), Vec2(0, -0.9f)})
            Disc(turret, 0.9f, Straw * 0.8f);
    }

    /// A jetty, with a lantern at its end.
    void River() {
        // The deck runs from the root down to -7, and the landmark's position is therefore the
        // jetty's landward end, not its middle.
        Rectangle({0, -3.5f}, {1.8f, 7}, Shade(Straw, 0.5f), 3);
        // Seventeen plank lines from -0.3 to -6.7, one layer above the deck and one below the
        // rails.
        Series(0, 16, [&](float k) { Rectangle({0, -0.3f - 0.4f * k}, {1.8f, 0.05f}, Shade(Straw, 0.22f), 4); });
        Pair({0.9f, -3.5f}, {0.16f, 7.1f}, Shade(Straw, 0.34f), 5);
        Glow({0, -6.5f}, 2.4f, Lamp, 0.7f);
    }

    /// Every code-drawn sprite is one unit across, so its scale is its size.
    Object& Shape(const char* name, const Sprite* sprite, Vec2 place, Vec2 size, Color color, int layer = 0) {
        // `AddSprite` wants a world position, so the root's own is added here.
        return AddSprite(_root, name, sprite, _root.Position() + place, MaterialLibrary::Lit, SortingOrder + layer,
                         color)
            .Object()
            .SetLocalScale(size);
    }

    void Rectangle(Vec2 place, Vec2 size, Color color, int layer = 0, float degrees = 0) {
        Shape("Rectangle", ProceduralSprites::Square(), place, size, color, layer).SetRotation(degrees);
    }

    /// A rectangle on the right, and its twin on the left.
    void Pair(Vec2 right, Vec2 size, Color color, int layer = 0) {
        // Only x is mirrored, so `right.x` should be positive for the names to hold; at 0 both
        // would cover each other.
        Rectangle({-right.x, right.y}, size, color, layer);
        Rectangle(right, size, color, layer);
    }

    void Disc(Vec2 place, float diameter, Color color) {
        Shape("Disque", ProceduralSprites::Disc(), place, Vec2(diameter), color);
    }

    void Ring(Vec2 place, float diameter, Color color, float thickness) {
        Shape("Anneau", ProceduralSprites::Ring(thickness), place, Vec2(diameter), color);
    }

    void Glow(Vec2 place, float radius, Color color, float intensity) {
        constexpr float Falloff = 0.7f;
        // Here the place stays relative to the root, unlike in `Shape`.
        _root.CreateChild("Lueur").SetLocalPosition(place).Add<PointLight>(color, intensity, radius, Falloff);
    }

    Object& _root;
    Color _tint;
    Color _wall;
};

}

std::string ObjectName(LandmarkKind kind) {
    // The root carries exactly this name, so a search for it must use this function too.
    return fmt::format("Repère {}", NameOf(kind));
}

Object& Build(LandmarkKind kind, Vec2 position, Object& parent, Color tint) {
    // The position has to be set before painting, because the shapes are placed from the root's
    // position at that moment.
    Object& root = parent.CreateChild(ObjectName(kind)).SetPosition(position);
    Painter(root, tint).Draw(kind);
    return root;
}

}

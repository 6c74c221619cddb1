/*
 * Draws each shape from a function that colours one point at a time, and keeps the finished sprite
 * in a map shared by the process. A public function builds a key from its arguments and passes it
 * with its shade to Get, which returns the stored sprite or draws it through Antialiased. Whatever
 * a key leaves out, such as a colour's alpha, is settled by the first request. Shades run only
 * inside Get, so they may capture arguments by reference.
 */
#include "Scripts/Core/ProceduralSprites.h"

#include <fmt/core.h>

#include <map>
#include <mutex>

namespace Kovalune::Core::ProceduralSprites {

using Engine::Color;
using Engine::Sprite;
using Engine::Vec2;

namespace {

// A shade is a function from a point of the unit square, y up, to its colour.

constexpr Vec2 Centre{0.5f, 0.5f};

float Radius(Vec2 point) {
    return glm::distance(point, Centre);
}
Color Mask(bool inside) {
    return inside ? Color::White() : Color::Clear();
}
Color Opaque(Color color, float brightness) {
    // Alpha is set last, so the brightness changes the colour alone.
    return (color * brightness).WithAlpha(1);
}

/// Within `radius` of either eye of a face that is centred on the sprite.
bool IsEye(Vec2 point, Vec2 rightEye, float radius) {
    // The second eye mirrors the first: 0.62 across gives another at 0.38.
    return glm::distance(point, rightEye) < radius || glm::distance(point, {1 - rightEye.x, rightEye.y}) < radius;
}

std::uint8_t Byte(float channel) {
    // Clamped before the cast, as a value beyond 255 would wrap round to a wrong shade.
    return static_cast<std::uint8_t>(Engine::RoundToInt(Engine::Clamp01(channel) * 255));
}
std::string Hex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(color.R), Byte(color.G), Byte(color.B));
}

// Averages four points inside the pixel. Where an outline leaves two of them inside, the pixel
// comes out half transparent.
template <typename Shade>
Engine::Pixel Antialiased(const Shade& shade, int x, int y) {
    const auto at = [&](float dx, float dy) { return shade((Vec2(x, y) + Vec2(dx, dy)) / float{Size}); };
    const Color mean = (at(0.25f, 0.25f) + at(0.75f, 0.25f) + at(0.25f, 0.75f) + at(0.75f, 0.75f)) * 0.25f;
    return {Byte(mean.R), Byte(mean.G), Byte(mean.B), Byte(mean.A)};
}

/// Shared by every game of the process, which the lab runs on several threads.
struct Cache {
    std::mutex Lock;
    // A map never moves its values when others are added, and nothing is erased, so the pointers
    // handed out stay valid.
    std::map<std::string, Sprite> Sprites;

    static Cache& Instance() {
        static Cache cache;
        return cache;
    }
};

template <typename Shade>
const Sprite* Get(const std::string& key, const Shade& shade) {
    Cache& cache = Cache::Instance();
    // Held while drawing too, so two threads that want the same key draw it once. A shade must not
    // call Get itself, since this mutex cannot be locked twice by one thread.
    const std::scoped_lock lock(cache.Lock);
    if (const auto found = cache.Sprites.find(key); found != cache.Sprites.end())
        return &found->second;

    Engine::Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image.At(x, y) = Antialiased(shade, x, y);
    return &cache.Sprites.try_emplace(key, key, std::move(image), Centre, PixelsPerUnit).first->second;
}

}

const Sprite* Disc() {
    return Get("disc", [](Vec2 point) { return Mask(Radius(point) <= 0.5f); });
}

const Sprite* SoftGlow() {
    return Get("softglow", [](Vec2 point) {
        // Squared below for a soft edge: halfway to the rim the strength is 0.5 and the alpha
        // 0.25.
        const float strength = Engine::Clamp01(1 - 2 * Radius(point));
        return Color::White().WithAlpha(strength * strength);
    });
}

const Sprite* Square() {
    return Get("square", [](Vec2) { return Color::White(); });
}

const Sprite* Ring(float thickness) {
    return Get(fmt::format("ring_{:.2f}", thickness), [thickness](Vec2 point) {
        const float radius = Radius(point);
        // A thickness of 0.2 keeps the radii from 0.4 to 0.5; a thickness of 1 fills the disc.
        return Mask(radius <= 0.5f && radius >= 0.5f - 0.5f * thickness);
    });
}

const Sprite* ShadowWithEyes(Color shadow, Color eyes) {
    return Get(fmt::format("shadow_{}_{}", Hex(shadow), Hex(eyes)), [&](Vec2 point) {
        const float radius = Radius(point);
        if (radius > 0.5f)
            return Color::Clear();
        // Tested before the body, which would otherwise cover the eyes.
        if (IsEye(point, {0.62f, 0.58f}, 0.07f))
            return eyes;
        return Opaque(shadow, radius > 0.42f ? 1.6f : 1);
    });
}

const Sprite* Statuette(Color wood) {
    return Get("statuette_" + Hex(wood), [&](Vec2 point) {
        const float across = std::abs(point.x - Centre.x);
        const bool base = across < 0.2f && point.y > 0.08f && point.y <= 0.14f;
        // Widens downwards, from 0.07 at a height of 0.66 to 0.17 at 0.30.
        const float bodyHalfWidth = 0.07f + 0.1f * Engine::InverseLerp(0.66f, 0.30f, point.y);
        const bool body = point.y > 0.12f && point.y < 0.66f && across < bodyHalfWidth;
        const bool head = glm::distance(point, {0.5f, 0.78f}) < 0.13f;
        if (!base && !body && !head)
            return Color::Clear();
        if (IsEye(point, {0.55f, 0.8f}, 0.02f))
            return Color{0.1f, 0.06f, 0.03f, 1};
        // Brightness runs between 0.7 and 1 in about 14 bands up the figure, slightly tilted by
        // the share of x.
        const float grain = 0.85f + 0.15f * std::sin(7 * point.x + 90 * point.y);
        return Opaque(wood, grain);
    });
}

const Sprite* Cowrie() {
    return Get("cowrie", [](Vec2 point) {
        const Vec2 offset = glm::abs(point - Centre);
        const float toRim = Engine::LengthSquared(offset / Vec2(0.36f, 0.48f)); // 1 on the outline
        if (toRim > 1)
            return Color::Clear();
        if (offset.x < 0.035f && offset.y < 0.36f)
            return Color{0.25f, 0.18f, 0.12f, 1}; // the slit
        // Notches repeat 22 times per unit of height, each dark for 35 % of its step. The slit has
        // already returned, so they show only beside it.
        const bool tooth = offset.x < 0.09f && offset.y < 0.33f && glm::fract(22 * point.y) < 0.35f;
        return Opaque({0.97f, 0.92f, 0.82f}, Engine::Lerp(1, 0.78f, toRim) * (tooth ? 0.82f : 1));
    });
}

const Sprite* StripedDisc(std::span<const Color> colors, int sectors) {
    std::string key = fmt::format("striped_{}_", sectors);
    // The address tells the first colour from the rest, even when the same colour comes twice;
    // only the later ones get a dash.
    for (const Color& color : colors)
        key += (&color == colors.data() ? "" : "-") + Hex(color);

    return Get(key, [&](Vec2 point) {
        const float radius = Radius(point);
        if (radius > 0.5f)
            return Color::Clear();
        const float turn = (std::atan2(point.y - Centre.y, point.x - Centre.x) + Engine::Pi) / Engine::TwoPi;
        // The left edge can give a turn of exactly 1, which with 8 sectors is sector 8; the
        // remainder brings it back to 0. The number of sectors must be above zero.
        const int sector = Engine::FloorToInt(turn * static_cast<float>(sectors)) % sectors;
        // The colours repeat around the disc. If the sectors are not a multiple of them, the seam
        // can join two alike: with 7 sectors and 3 colours, sectors 6 and 0 both take the first.
        return Opaque(colors[static_cast<std::size_t>(sector) % colors.size()], radius > 0.44f ? 0.75f : 1);
    });
}

}

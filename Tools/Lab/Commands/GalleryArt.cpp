#include "Engine/Assets/Assets.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteLibrary.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Tools/Lab/Commands/Gallery.h"
#include "Tools/Lab/HeadlessGame.h"

namespace Kovalune::Lab {

using namespace Engine;

namespace {

// In pixels, which are also the world units of a sheet's scene.
constexpr float SheetWidth = 2048;
constexpr float Gap = 12;
constexpr float SheetArea = SheetWidth * 1800; // what a family's pictures are shrunk to cover, at most

constexpr Color Backdrop{0.23f, 0.21f, 0.29f, 1};

/// Lays the sprites out in rows, in their daylight colours, as the game's own renderer draws them.
Image DrawSheet(const std::vector<const Sprite*>& sprites) {
    HeadlessHost host;
    Runtime runtime(host, ShippedAssets());
    Scene& scene = runtime.Scene();

    float area = 0;
    for (const Sprite* sprite : sprites)
        area += static_cast<float>(sprite->Resolution().Area());
    const float zoom = std::min(1.0f, std::sqrt(SheetArea / area));

    Vec2 corner(Gap, -Gap); // the top left of the next picture
    float bottom = 0;
    for (const Sprite* sprite : sprites) {
        const float scale = zoom * static_cast<float>(sprite->Resolution().Width) / sprite->Size().x;
        const Vec2 size = sprite->Size() * scale;
        if (corner.x + size.x + Gap > SheetWidth)
            corner = {Gap, bottom};
        scene.Create(sprite->Name())
            .SetPosition(corner + (sprite->Pivot() - Vec2(0, 1)) * size)
            .SetLocalScale(scale)
            .Add<SpriteRenderer>(sprite, Material::Unlit);
        corner.x += std::ceil(size.x) + Gap;
        bottom = std::min(bottom, corner.y - std::ceil(size.y) - Gap);
    }

    host.SetScreenSize({SheetWidth, -bottom});
    scene.Create("Caméra").SetPosition(Vec2(SheetWidth, bottom) / 2.0f).Add<Camera>(-bottom / 2, Backdrop);
    runtime.Frame();
    return host.Screenshot(scene);
}

}

void GalleryRooms::Art(Gallery& gallery) {
    std::map<std::string, std::vector<const Sprite*>> families;
    for (const Sprite& sprite : ShippedAssets().Sprites().All())
        families[sprite.Name().substr(0, sprite.Name().find('/'))].push_back(&sprite);
    for (const auto& [family, sprites] : families)
        gallery.Add("art-" + family, DrawSheet(sprites));
}

}

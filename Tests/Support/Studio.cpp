/*
 * Puts a camera over a square screen and fills the scene with blocks and sprites to draw.
 */
#include "Tests/Support/Studio.h"

namespace Tests {

using namespace Engine;

Studio::Studio(float side) : Stage({.ScreenSize = {side, side}}), _renderer(Host().StartDrawing(GameAssets())) {
    // For a side of 64 the camera stands at (32, 32) and sees from 0 to 64 both ways.
    Scene().Create("Camera").SetPosition({side / 2, side / 2}).Add<Engine::Camera>(side / 2);
}

SpriteRenderer& Studio::AddBlock(const Rect& area, Color color, Material material, int order) {
    // One white texel, a unit wide, with its pivot in the corner: position, scale and colour make
    // any rectangle of it.
    static const Sprite square("square", Image(1, 1, {255, 255, 255, 255}), {0, 0}, 1);
    Object& block = Scene().Create("Block").SetPosition(area.Min()).SetLocalScale(area.Size());
    return block.Add<SpriteRenderer>(&square, material, order, color);
}

SpriteRenderer& Studio::AddSprite(const Sprite& sprite, Vec2 position) {
    return Scene().Create(sprite.Name()).SetPosition(position).Add<SpriteRenderer>(&sprite, Material::Unlit);
}

}

/*
 * Places a sprite in the world by its object's transform, pivot and mirroring, and hands it to the
 * batch whole or as a grid of tiles.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Graphics/SpriteBatch.h"
#include "Engine/Scene/Object.h"

namespace Engine {

Vec2 SpriteRenderer::Size() const {
    return _tiledSize.value_or(_sprite ? _sprite->Size() : Vec2());
}

void SpriteRenderer::Draw(SpriteBatch& batch) const {
    if (_sprite == nullptr || _color.A <= 0)
        return;

    // Takes the unit square onto the sprite, or onto its first tile.
    const Affine world = Object().LocalToWorld();
    const Vec2 mirror(_flipX ? -1 : 1, _flipY ? -1 : 1);
    const Vec2 tile = _sprite->Size();
    const Vec2 size = _tiledSize.value_or(tile);
    // The axes span one tile, but the origin is set by the whole size. With pivot (0.5, 0) and
    // size (4, 2) it lies at (-2, 0), or at (2, 0) with the x axis reversed when flipped.
    const Affine frame{world.AxisX * (tile.x * mirror.x), world.AxisY * (tile.y * mirror.y),
                       world.Point(-_sprite->Pivot() * size * mirror)};

    const SpriteBatch::Style style{SpriteBatch::Pack(_color), Material(), Order()};
    if (!_tiledSize) {
        batch.AddSprite(*_sprite, frame, {0, 0}, {1, 1}, style);
        return;
    }
    // A size of 5 over tiles of 2 gives 2.5: three columns, the last from 2 to 2.5.
    const Vec2 tiles = size / tile;
    for (int row = 0; static_cast<float>(row) < tiles.y; ++row) {
        for (int column = 0; static_cast<float>(column) < tiles.x; ++column) {
            const Vec2 from(column, row);
            batch.AddSprite(*_sprite, frame, from, {std::min(from.x + 1, tiles.x), std::min(from.y + 1, tiles.y)},
                            style);
        }
    }
}

}

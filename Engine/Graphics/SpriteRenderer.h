#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Sprite.h"

namespace Engine {

/// Shows a sprite with its pivot on the object's origin. Hide it with `SetEnabled(false)`.
class SpriteRenderer final : public Drawable {
public:
    explicit SpriteRenderer(const Engine::Sprite* sprite = nullptr, Engine::Material material = Engine::Material::Lit,
                            int order = 0, Engine::Color color = {})
        : Drawable(material, order), _sprite(sprite), _color(color) {}

    const Engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const Engine::Sprite* sprite) { _sprite = sprite; }

    /// Multiplies the sprite. Channels are drawn held within [0, 1].
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    /// Mirroring is about the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// Repeats the sprite over `size`, from the bottom-left corner, cutting the last tiles short. The pivot keeps its
    /// place as a fraction of the whole.
    void SetTiledSize(Vec2 size) { _tiledSize = size; }
    bool IsTiled() const { return _tiledSize.has_value(); }

    /// What is covered before the object's scale: the tiled size, or the sprite's own.
    Vec2 Size() const;

    void Draw(SpriteBatch& batch) const override;

private:
    bool _flipX = false;
    bool _flipY = false;
    const Engine::Sprite* _sprite;
    Engine::Color _color;
    std::optional<Vec2> _tiledSize;
};

}

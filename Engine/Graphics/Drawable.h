#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class SpriteBatch;

/// Something that the camera shows, while it is active. Higher orders cover lower ones; within one order, the newer
/// covers the older.
class Drawable : public Component {
public:
    int Order() const { return _order; }
    /// Orders beyond 16 bits sort as the nearest one within them.
    void SetOrder(int order) { _order = order; }

    Engine::Material Material() const { return _material; }
    void SetMaterial(Engine::Material material) { _material = material; }

    void OnCreate() override;
    virtual void Draw(SpriteBatch& batch) const = 0;

protected:
    Drawable(Engine::Material material, int order) : _order(order), _material(material) {}

private:
    int _order;
    Engine::Material _material;
};

}

#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Lit sprites are multiplied by the sum of the scene's active lights. With no light at all they keep their colours.
class Light : public Component {
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    /// The colour in linear light, times the intensity.
    Engine::Color Radiance() const { return _color.Linear() * std::max(_intensity, 0.f); }

protected:
    Light(Engine::Color color, float intensity) : _color(color), _intensity(intensity) {}

private:
    Engine::Color _color;
    float _intensity;
};

/// Falls evenly on the whole scene.
class GlobalLight final : public Light {
public:
    explicit GlobalLight(Engine::Color color = {}, float intensity = 1) : Light(color, intensity) {}

    void OnCreate() override;
};

/// A round pool of light around its object.
class PointLight final : public Light {
public:
    explicit PointLight(Engine::Color color = {}, float intensity = 1, float radius = 1, float falloff = 0.5f)
        : Light(color, intensity), _radius(radius), _falloff(falloff) {}

    /// Where the light ends, in world units whatever the object's scale.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    /// 0 stays bright almost to the radius; 1 gathers the light near the centre.
    float Falloff() const { return _falloff; }
    void SetFalloff(float falloff) { _falloff = falloff; }

    void OnCreate() override;

private:
    float _radius;
    float _falloff;
};

}

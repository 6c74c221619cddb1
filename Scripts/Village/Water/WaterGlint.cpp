/*
 * Animates one reusable sprite from its age: Appear restarts it, and Shine moves, widens and fades
 * it until it hides itself.
 */
#include "Scripts/Village/Water/WaterGlint.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"

namespace Kovalune::Village {

using namespace Engine;

WaterGlint::WaterGlint(SpriteRenderer& renderer, const Look& look) : _renderer(&renderer), _look(look) {
    renderer.SetEnabled(false);
}

// True before the first Appear too, since birth and lifetime are both zero.
bool WaterGlint::IsOver() const {
    return _renderer->Time().Now() >= _bornAt + _lifetime;
}

void WaterGlint::Appear(Vec2 position, float width, float lifetime) {
    _birthplace = position;
    _width = width;
    _lifetime = lifetime;
    _bornAt = _renderer->Time().Now();
    _renderer->SetEnabled(true);
}

void WaterGlint::Shine() {
    // Also keeps the division below from meeting the zero lifetime of a glint that has not yet
    // appeared.
    if (!_renderer->IsEnabled())
        return;
    const float age = _renderer->Time().Now() - _bornAt;
    const float life = Clamp01(age / _lifetime);
    const float width = _width * Lerp(1.0f, _look.Growth, life);
    _renderer->Object().SetPosition(_birthplace + _look.Drift * age).SetLocalScale({width, width * _look.Flatness});
    // Half a sine wave: nothing at birth, the full tint at mid-life, nothing again at the end.
    _renderer->SetColor(_look.Tint.WithAlpha(_look.Tint.A * std::sin(Pi * life)));
    _renderer->SetEnabled(life < 1);
}

}

/*
 * Moves a house between taken and free, changing its flag, lamp and wall colour together.
 */
#include "Scripts/Village/House.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/Palette.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

void House::OnCreate() {
    _walls.SetColor(_wallColor);
}

void House::Take() {
    constexpr float TakenDarkness = 0.7f;
    // Set before the lamp goes out, so the lamp's listeners already find the house taken, not
    // open.
    if (std::exchange(_taken, true))
        return;
    _lamp.Extinguish();
    _walls.SetColor(Lerp(_wallColor, Palette::Shadow, TakenDarkness));
    OnTaken.Raise(*this);
}

void House::Restore() {
    _taken = false;
    _lamp.Relight();
    _walls.SetColor(_wallColor);
}

}

/*
 * Adds up frame time while running, and stops itself before raising the dawn event, so a handler
 * may call `Begin` again.
 */
#include "Scripts/Run/NightClock.h"

namespace Kovalune::Run {

void NightClock::Begin(float seconds) {
    _duration = std::max(1.0f, seconds);
    _elapsed = 0;
    _running = true;
}

void NightClock::Update() {
    if (!_running)
        return;
    _elapsed += Time().Delta();
    if (_elapsed < _duration)
        return;
    _running = false;
    OnCockCrow.Raise();
}

}

/*
 * Runs a pool of sprites that are made once, disabled, and reused: Emit fills the next slot and
 * enables it, Tick moves it and disables it when its life is spent. No renderer is created after
 * construction.
 */
#include "Scripts/Festival/Stage/Motes.h"

namespace Kovalune::Festival {

Motes::Motes(StageProps props, const std::string& name, const Engine::Sprite* sprite, int count, float gravity,
             int order)
    : _motes(static_cast<std::size_t>(count)), _gravity(gravity) {
    for (Mote& mote : _motes) {
        mote.Renderer = &props.Add(name, sprite, {}, 1, order);
        mote.Renderer->SetEnabled(false);
    }
}

void Motes::Emit(const Launch& launch) {
    Mote& mote = _motes[_next];
    _next = (_next + 1) % _motes.size();
    // Replaces the launch values and resets Age to 0, but carries the slot's renderer over.
    mote = {launch, mote.Renderer};
    mote.Renderer->SetEnabled(true);
    mote.Renderer->Object().SetRotation(mote.Renderer->Chance().Range(0, 360));
}

void Motes::Tick(float delta) {
    for (Mote& mote : _motes) {
        if (!mote.Renderer->IsEnabled())
            continue;
        mote.Age += delta;
        // Leaving here also means that Life is above zero in the division below.
        if (mote.Age >= mote.Life) {
            mote.Renderer->SetEnabled(false);
            continue;
        }
        mote.Velocity.y -= _gravity * delta;
        mote.Position += mote.Velocity * delta;

        const float spent = mote.Age / mote.Life;
        // Fades in over the first eighth of the life, where the alpha reaches 0.875 of the launch
        // colour's.
        const float appeared = std::min(1.0f, 8 * spent);
        mote.Renderer->Object().SetLocalPosition(mote.Position).SetLocalScale(mote.Size * (1 + mote.Growth * spent));
        mote.Renderer->SetColor(mote.Color.WithAlpha(mote.Color.A * appeared * (1 - spent)));
    }
}

}

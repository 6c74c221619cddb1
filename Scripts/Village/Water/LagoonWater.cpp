/*
 * Mirrors each house and its lamp in the lagoon and lays a trail of glints behind the moving
 * guardian. Fill sets everything up and must run once before the first Update, which needs the
 * guardian and the wake glints. Update then moves the ripples, recolours the reflections from
 * their walls and shines the wake, on top of what LivingWater animates.
 */
#include "Scripts/Village/Water/LagoonWater.h"

#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/VillageArt.h"
#include "Scripts/Village/Water/GuardianRaft.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

constexpr float CurrentSpeed = 0.16f;
constexpr float MoonMargin = 1.5f;

constexpr float ReflectionHeight = 0.7f;
constexpr Color ReflectionTint{0.5f, 0.72f, 0.78f, 0.3f};

constexpr int LampRipples = 2;
constexpr float LampRippleStep = 0.26f;
constexpr float LampRippleDrift = 0.06f;
constexpr float LampRippleSpeed = 2.3f;
constexpr Color LampTint{1, 0.82f, 0.48f, 0.55f};

// Enough glints for the oldest to have faded when its turn comes again.
constexpr int WakeGlints = 10;
// Ten glints at this pace come round again after 1.3 s, longer than the 1.1 s that each one lives.
constexpr float WakeEvery = 0.13f;
constexpr float WakeSeconds = 1.1f;
constexpr float WakeMinSpeed = 1;
constexpr Color WakeTint{0.72f, 0.94f, 0.94f, 0.3f};

}

void LagoonWater::Fill(const VillageRuntime& village, SpriteRenderer& ground,
                       const std::vector<Engine::Object*>& floating) {
    _guardian = village.Guardian();
    _visible = village.Layout().Bounds().Grown(MoonMargin);
    for (const House* house : village.Houses())
        Reflect(*house);
    if (village.Art() && village.Art()->Raft)
        GuardianRaft::Launch(*village.Art()->Raft, _guardian->Object(), Object());
    Flow(&ground, CurrentSpeed, floating);
    _wake = CreateGlints("Éclat", ProceduralSprites::SoftGlow(), WakeGlints, {.Tint = WakeTint});
}

void LagoonWater::Reflect(const House& house) {
    const SpriteRenderer& walls = house.Walls();
    const Vec2 base = walls.Object().Position();
    // One layer below the lamp ripples, so that their light lies over the mirrored walls.
    SpriteRenderer& image = AddSprite(Object(), "Reflet", walls.Sprite(), base, MaterialLibrary::Lit,
                                      DepthSort::GroundDecal - 2, walls.Color() * ReflectionTint);
    image.Object().SetLocalScale(walls.Object().WorldScale() * Vec2(1, ReflectionHeight));
    image.SetFlipX(walls.FlipX());
    image.SetFlipY(true);
    // Plain pointers: the walls must last as long as this water, which reads their colour every
    // frame.
    _reflections.push_back({&walls, &image});

    const float phase = RandomPhase();
    for (int i = 0; i < LampRipples; ++i) {
        const auto rank = static_cast<float>(i); // each is smaller and fainter than the one above it
        // With a step of 0.26, the first ripple lies 0.13 below the walls' position and the second
        // 0.39.
        const Vec2 place(house.Lamp().Object().Position().x, base.y - (rank + 0.5f) * LampRippleStep);
        Engine::Object& ripple =
            AddSprite(Object(), "Lueur sur l'eau", ProceduralSprites::SoftGlow(), place, MaterialLibrary::Lit,
                      DepthSort::GroundDecal - 1, LampTint * (1 - 0.5f * rank))
                .Object();
        ripple.SetLocalScale(Vec2(1, 0.24f) * (0.75f - 0.2f * rank));
        // The shift in phase keeps the two ripples of a lamp from swinging together.
        _lampRipples.emplace_back(ripple, phase + 1.9f * rank);
    }
}

void LagoonWater::Update() {
    LivingWater::Update();
    for (const Drifter& ripple : _lampRipples)
        ripple.Body->SetPosition(ripple.Home +
                                 Vec2(LampRippleDrift * std::sin(ripple.Phase + LampRippleSpeed * Time().Now()), 0));
    for (const Reflection& reflection : _reflections)
        reflection.Image->SetColor(reflection.Walls->Color() * ReflectionTint);
    ShineWake();
}

void LagoonWater::ShineWake() {
    // Squared lengths are compared, which spares a square root. A guardian too slow leaves no new
    // glint, but those already out go on fading below.
    if (Time().Now() >= _nextWakeAt && LengthSquared(_guardian->Velocity()) > WakeMinSpeed * WakeMinSpeed) {
        _nextWakeAt = Time().Now() + WakeEvery;
        const Vec2 place =
            _guardian->Position() - Vec2(0, _guardian->BodyRadius() / 2) + 0.25f * Chance().InsideUnitDisc();
        _wake[_nextWake].Appear(place, Chance().Range(0.6f, 1), WakeSeconds);
        _nextWake = (_nextWake + 1) % _wake.size();
    }
    for (WaterGlint& glint : _wake)
        glint.Shine();
}

}

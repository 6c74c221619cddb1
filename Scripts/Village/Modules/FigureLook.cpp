/*
 * Builds a figure as one root object with two sprites below it, a shadow and a body, and picks its
 * frames. Callers move the root and change the body's sprite, so the shadow needs no care of its
 * own.
 */
#include "Scripts/Village/Modules/FigureLook.h"

#include "Engine/Base/Json.h"
#include "Engine/Graphics/Sprite.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Core/YSorted.h"
#include "Scripts/Village/AddSprite.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

Figure FigureLook::Create(Object& parent, std::string name, const Style& style) const {
    constexpr Color BlurColor{0, 0, 0.05f, 0.45f};
    constexpr float BlurSquash = 0.4f;
    const float size = Scale * style.Size;
    Object& root = parent.CreateChild(std::move(name));

    SpriteRenderer& shadow =
        AddSprite(root, "Ombre", Shadow ? Shadow : ProceduralSprites::SoftGlow(), root.Position(),
                  MaterialLibrary::Unlit, 0, Shadow ? Color::White().WithAlpha(style.ShadowAlpha) : BlurColor);
    // A shadow picture keeps its proportions, while the round glow that replaces it is flattened
    // to look as if it lay on the ground.
    shadow.Object().SetLocalScale({size, Shadow ? size : BlurSquash * size});

    SpriteRenderer& body = AddSprite(root, "Corps", Frames.empty() ? style.Placeholder : Frames.front(),
                                     root.Position(), style.Material, 0);
    body.Object().SetLocalScale(size);

    YSorted& sorted = root.Add<YSorted>();
    // The lower order keeps the shadow behind its own body.
    sorted.Track(shadow, -1);
    sorted.Track(body, 0);
    return {&root, &body};
}

// The cursor must not be negative. It wraps past the end: with 4 frames, 5.7 gives frame 1.
const Sprite* FigureLook::FrameAt(float cursor) const {
    return Frames[static_cast<std::size_t>(FloorToInt(cursor)) % Frames.size()];
}

void FigureLook::Map(JsonMapper& json) {
    json("frames", Frames);
    json("frameRate", FrameRate);
    json("scale", Scale);
    json("shadow", Shadow);
}

}

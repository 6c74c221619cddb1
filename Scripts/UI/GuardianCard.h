#pragma once

#include "Scripts/UI/GuardianOffer.h"
#include "Scripts/UI/UiKit.h"

/// How a guardian is presented, in the brotherhood and in the shop.
namespace Kovalune::UI::GuardianCard {

inline constexpr int Segments = 6; ///< Cells of a gauge.
inline constexpr int FrameMilliseconds = 70;
inline constexpr float NicheSize = 210;

/// The spinning figure, its story, its traits and the one action that suits it. `index` is its place in the list.
/// The offer must have a profile, and the guardian must outlive the card.
std::unique_ptr<Element> Build(const Run::Guardians::GuardianCharacter& guardian, int index,
                               const GuardianOffer& offer);

/// The guardian at rest, wearing a cloth's cap. It must have a spin frame.
std::unique_ptr<Element> Dressed(const Run::Guardians::GuardianCharacter& guardian, const Engine::Sprite& cap,
                                 float width, float height);

}

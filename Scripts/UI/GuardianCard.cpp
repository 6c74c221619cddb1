/*
 * Builds the card that presents a guardian, and the figure that tries on a cap. `Build` first
 * works out from the profile whether the guardian is owned and selected, and those two answers
 * decide the figure's tint, the border and the action offered. The buttons keep copies of the
 * offer's actions but only refer to the guardian, as does the spinning figure's timer with its
 * frames.
 */
#include "Scripts/UI/GuardianCard.h"

#include "Engine/Graphics/Sprite.h"
#include "Scripts/Run/Guardians/GuardianCharacter.h"
#include "Scripts/Run/Progress/PlayerProfile.h"
#include "Scripts/UI/Texts.h"

#include <fmt/format.h>

namespace Kovalune::UI::GuardianCard {

using namespace UiKit;
using Engine::Color;
using Run::Guardians::GuardianCharacter;
using Run::Guardians::GuardianUnlock;

namespace {

constexpr Color SilhouetteTint{0.35f, 0.35f, 0.45f, 1};

// A neutral trait, 1, lights half of its gauge.
constexpr float EmptyGauge = 0.7f;
constexpr float GaugeCell = 0.1f;
/// Puts the seconds added to the perfect window on the scale of the other traits.
constexpr float RhythmScale = 7.5f;

// The callback keeps its own frame number between ticks and refers to the frames without owning
// them. Twelve frames, for example, would make a turn in 840 ms. With fewer than two there is
// nothing to turn, so no timer is started.
void Spin(Element& figure, std::span<const Engine::Sprite* const> frames) {
    if (frames.size() < 2)
        return;
    figure.Every(FrameMilliseconds, [&figure, frames, frame = std::size_t{0}]() mutable {
        frame = (frame + 1) % frames.size();
        figure.Picture(frames[frame]);
    });
}

std::unique_ptr<Element> Niche(const GuardianCharacter& guardian, bool owned) {
    auto niche = Spacer(NicheSize);
    niche->Width(NicheSize).AlignItems(Align::Center).JustifyContent(Justify::End);
    niche->Background(WithAlpha(Palette::Night, 0.9f)).Pill().Border(2, WithAlpha(guardian.AuraColor, 0.6f));

    // A pool of light at the figure's feet. Being absolute, it takes no room in the column and
    // does not push the figure up.
    Element& pool = niche->Add().Absolute().Left(NicheSize * 0.15f).Right(NicheSize * 0.15f).Bottom(NicheSize * 0.1f);
    pool.Height(NicheSize * 0.2f).Background(WithAlpha(guardian.AuraColor, owned ? 0.35f : 0.12f)).Pill();

    Element& figure = niche->Add(Picture(guardian.Preview(), NicheSize * 0.7f, NicheSize * 0.85f));
    figure.MarginBottom(NicheSize * 0.08f).Tint(owned ? Color::White() : SilhouetteTint);
    Spin(figure, guardian.SpinFrames);
    return niche;
}

std::unique_ptr<Element> Gauge(std::string_view label, float value, Color color) {
    // Rounds to the nearest cell: a trait of 1 gives 3 cells out of 6, and 1.2 gives 5. The clamp
    // keeps at least one cell lit, and comes before the cast so that a huge value cannot overflow
    // the integer.
    const float cells = std::floor((value - EmptyGauge) / GaugeCell + 0.5f);
    const int lit = static_cast<int>(std::clamp(cells, 1.0f, float{Segments}));

    auto gauge = Row();
    gauge->AlignItems(Align::Center).MarginTop(10);
    gauge->Add(Text(label, 26, WithAlpha(Palette::Ivory, 0.85f))).Width(150);
    for (int cell = 0; cell < Segments; ++cell)
        gauge->Add().Size(44, 22).MarginRight(6).Rounded(4).Background(cell < lit ? color
                                                                                  : WithAlpha(Palette::Ivory, 0.12f));
    return gauge;
}

std::unique_ptr<Element> Note(std::string_view text) {
    auto note = Text(text, 26, WithAlpha(Palette::Straw, 0.8f));
    note->AlignText(TextAlign::MiddleRight).Shrink();
    return note;
}

/// The card keeps its own copy of the action: an offer lasts only for one refresh.
UiKit::Action Applied(const GuardianOffer::Action& action, const GuardianCharacter& guardian) {
    // The guardian is captured by reference, which is why it must outlive the card. An action left
    // empty in the offer makes a button that does nothing.
    return [action, &guardian] {
        if (action)
            action(guardian);
    };
}

std::unique_ptr<Element> Action(const GuardianCharacter& guardian, bool owned, bool selected,
                                const GuardianOffer& offer) {
    // The order matters: a selected guardian is also owned, and an owned one still carries the way
    // it was unlocked, so each test must come before the next or an owned guardian would be on
    // sale again.
    if (selected)
        return Text("Veille cette nuit", 30, Palette::Trance, true);
    if (owned)
        return Small("Choisir", Applied(offer.Select, guardian));
    if (guardian.Unlock == GuardianUnlock::Cowries)
        return Purchase(fmt::format("Acheter ({} cauris)", guardian.CowriePrice),
                        Applied(offer.BuyWithCowries, guardian), offer.Profile->Cowries >= guardian.CowriePrice);
    if (guardian.Unlock == GuardianUnlock::VillagePeace)
        return Note("Rejoint la confrérie à la paix de " + offer.VillageName(guardian.UnlockVillage));
    return Note("Offert");
}

}

std::unique_ptr<Element> Build(const GuardianCharacter& guardian, int index, const GuardianOffer& offer) {
    const bool owned = offer.Profile->OwnsGuardian(guardian.Id);
    // A selected id counts only if the guardian is owned, so one that is not owned never shows as
    // on watch.
    const bool selected = owned && offer.Profile->SelectedGuardian == guardian.Id;
    auto card = Card(index + 2);
    if (selected)
        card->Border(3, Palette::Trance);
    Element& body = Body(*card);

    Element& portrait = body.Add(Row()).AlignItems(Align::Center);
    portrait.Add(Niche(guardian, owned));
    Element& names = portrait.Add().Grow().MarginLeft(24);
    names.Add(Text(guardian.DisplayName, 40, Palette::Straw, true));
    names.Add(Text(guardian.Origin, 28, WithAlpha(Palette::Ivory, 0.75f))).Italic();
    names.Add(Text(guardian.TraitSummary, 26, guardian.AuraColor, true)).MarginTop(10);
    body.Add(Text(guardian.Story, 26, WithAlpha(Palette::Ivory, 0.8f))).MarginTop(16);

    const Guardian::GuardianTraits& traits = guardian.Traits;
    body.Add(Gauge("Vitesse", traits.Speed, guardian.AuraColor));
    body.Add(Gauge("Aura", traits.Aura, guardian.AuraColor));
    body.Add(Gauge("Dash", traits.Dash, guardian.AuraColor));
    // A rhythm bonus of 0 becomes the neutral 1, so half the gauge; 0.04 becomes 1.3, which fills
    // it.
    body.Add(Gauge("Rythme", traits.Rhythm * RhythmScale + 1, guardian.AuraColor));
    if (traits.ExtraCords > 0) {
        const std::string cords = fmt::format("+{} à chaque nuit", Texts::Count(traits.ExtraCords, "corde", "cordes"));
        body.Add(Text(cords, 26, Palette::Ivory, true)).MarginTop(8);
    }

    Element& actions = body.Add(Row()).JustifyContent(Justify::End).AlignItems(Align::Center).MarginTop(18);
    actions.Add(Action(guardian, owned, selected, offer));
    return card;
}

std::unique_ptr<Element> Dressed(const GuardianCharacter& guardian, const Engine::Sprite& cap, float width,
                                 float height) {
    const Engine::Sprite& frame = *guardian.Preview();
    auto body = Picture(&frame, width, height);
    // As in the night, the cap grows from the figure's feet, and its lift is in world units.
    Element& worn = body->Add(Picture(&cap, width, height)).Origin({0.5f, 1 - frame.Pivot().y});
    // Height over the sprite's size turns world units into interface units: a lift of 0.2 on a
    // sprite 2 units tall, drawn 400 high, moves the cap by 40. It is negative because y points
    // down here.
    worn.Scale(guardian.CapScale).Translate({0, -guardian.CapLift * height / frame.Size().y});
    return body;
}

}

#include "Scripts/Festival/Overlay/RoadMap.h"

#include "Engine/UI/Painter.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Festival/FestivalMoment.h"
#include "Scripts/Festival/Overlay/BeninRoad.h"
#include "Scripts/UI/UiKit.h"

namespace Kovalune::Festival {

using namespace Kovalune::UI;
using Engine::Clamp01;
using Engine::Color;
using Engine::Vec2;

namespace {

// Lengths are those of the sheet, before its zoom.
constexpr float MapHeight = 1240;
constexpr float PointsPerDegree = MapHeight / (BeninRoad::North - BeninRoad::South);
constexpr float MapWidth = (BeninRoad::East - BeninRoad::West) * PointsPerDegree;
constexpr float LampSize = 88;
constexpr float HeartSize = 14;
constexpr float StitchLength = 13;
constexpr float StitchGap = 8;

// The southern villages lie close together, so the view only draws back between these two counts of lamps.
constexpr float ZoomOutFrom = 8;
constexpr float ZoomOutTo = 17;
constexpr float CloseZoom = 3.4f;
constexpr float FollowSpeed = 3.5f;
constexpr Vec2 FocusShare{0.5f, 0.54f}; // of the screen: a little low, to clear the caption

constexpr float HemHeight = 26;

/// Opaque shapes are drawn apart from their soft edges: a hair of transparency keeps the whole country in one batch.
constexpr float Solid = 0.998f;
constexpr Color Cloth{0.42f, 0.1f, 0.1f, Solid};
constexpr Color Sea = Palette::Hex("#173462");

Vec2 ToSheet(Vec2 place) {
    return Vec2(place.x - BeninRoad::West, BeninRoad::North - place.y) * PointsPerDegree;
}

Element& AddPicture(Element& parent, const Engine::Sprite* sprite, float size, Vec2 center, Color tone = {}) {
    Element& picture = parent.Add(UiKit::Picture(sprite, size, size));
    return picture.Absolute().Left(center.x - size / 2).Top(center.y - size / 2).Tint(tone);
}

/// Darkens the top of the map, strip by strip, so that the caption reads over whatever is sewn behind it.
void AddShade(Element& map) {
    constexpr int Strips = 40;
    constexpr float Depth = 0.9f;
    Element& shade = map.Add("Ombre").Absolute().Left(0).Right(0).Top(0).Height(Percent(30));
    for (int strip = 0; strip < Strips; ++strip) {
        const float dark = FestivalMoment::Ease(Engine::InverseLerp(Strips, 0.45f * Strips, static_cast<float>(strip)));
        shade.Add().Grow().Background(Palette::Night.WithAlpha(Depth * dark));
    }
}

void TraceCountry(Painter& painter) {
    painter.BeginPath();
    painter.MoveTo(ToSheet(BeninRoad::Outline().front()));
    for (const Vec2& place : BeninRoad::Outline().subspan(1))
        painter.LineTo(ToSheet(place));
    painter.ClosePath();
}

void Stroke(Painter& painter, Color color, float width) {
    painter.SetStrokeColor(color);
    painter.SetLineWidth(width);
    painter.Stroke();
}

/// Traces `share` of a seam. A stitch that is begun is made whole.
void Stitch(Painter& painter, Vec2 from, Vec2 to, float share) {
    const float length = glm::distance(from, to);
    const Vec2 along = Engine::Normalized(to - from);
    for (float sewn = 0; sewn < length * share; sewn += StitchLength + StitchGap) {
        painter.MoveTo(from + along * sewn);
        painter.LineTo(from + along * std::min(sewn + StitchLength, length));
    }
}

/// The threads of the cloth at these rows of the sheet, cut where the border crosses them.
std::vector<RoadMap::Thread> Weft(float firstRow, float rowsApart) {
    std::vector<RoadMap::Thread> threads;
    for (float row = firstRow; row < MapHeight; row += rowsApart) {
        const float latitude = BeninRoad::North - row / PointsPerDegree;
        std::array<float, 8> crossings{};
        std::size_t count = 0;
        for (Vec2 from = BeninRoad::Outline().back(); const Vec2& to : BeninRoad::Outline()) {
            if ((from.y < latitude) != (to.y < latitude))
                crossings.at(count++) = Engine::Lerp(from.x, to.x, Engine::InverseLerp(from.y, to.y, latitude));
            from = to;
        }
        std::ranges::sort(std::span(crossings).first(count));
        for (std::size_t i = 0; i < count; i += 2)
            threads.push_back({ToSheet({crossings[i], latitude}), ToSheet({crossings[i + 1], latitude})});
    }
    return threads;
}

/// Only the threads within `rows` of the sheet are drawn: a close view shows few of them.
void Weave(Painter& painter, std::span<const RoadMap::Thread> threads, Vec2 rows, Color color, float width) {
    painter.BeginPath();
    for (const RoadMap::Thread& thread : threads) {
        if (thread.From.y + width >= rows.x && thread.From.y - width <= rows.y) {
            painter.MoveTo(thread.From);
            painter.LineTo(thread.To);
        }
    }
    Stroke(painter, color, width);
}

/// The coast runs on past both sides of any screen, and the sea past the bottom of the tallest.
void DrawSea(Painter& painter) {
    const Vec2 west = ToSheet({-1, 5.82f});
    const Vec2 east = ToSheet({5.6f, 6.6f});
    const Vec2 depth(0, 900);
    painter.BeginPath();
    painter.MoveTo(west);
    painter.LineTo(east);
    painter.LineTo(east + depth);
    painter.LineTo(west + depth);
    painter.ClosePath();
    painter.SetFillColor(Sea);
    painter.Fill();

    const Vec2 hem(0, 9);
    painter.BeginPath();
    Stitch(painter, west + hem, east + hem, 1);
    Stroke(painter, Palette::Trance.WithAlpha(0.35f), 2);
}

}

RoadMap::RoadMap(std::span<const Village::VillageDefinition> villages, std::span<const MapPatch> patches)
    : Styled("Carte du pays"), _sheet(Add()), _fineWeft(Weft(3, 6)), _coarseWeft(Weft(24, 48)) {
    FillParent().Clip().Background(Palette::Night);
    _sheet.Absolute().Left(0).Top(0).Size(MapWidth, MapHeight).Origin({0, 0});
    _sheet.PaintWith([this](Painter& painter) {
        DrawSea(painter);
        DrawCountry(painter);
    });
    for (const MapPatch& patch : patches)
        for (const Vec2& place : patch.Places)
            AddPicture(_sheet, patch.Sprite, patch.Size, ToSheet(place));
    _sheet.Add("Route").FillParent().PaintWith([this](Painter& painter) { DrawRoad(painter); });

    AddShade(*this);
    Add(UiKit::FabricBand(2, HemHeight)).Absolute().Left(0).Right(0).Top(0);
    Add(UiKit::FabricBand(5, HemHeight)).Absolute().Left(0).Right(0).Bottom(0);

    for (const Village::VillageDefinition& village : villages)
        if (const std::optional<Vec2> place = BeninRoad::Find(village.FrenchName))
            AddStop(ToSheet(*place));
    if (!_stops.empty())
        _focus = _stops.front().Place;
}

void RoadMap::Show(float lit, float delta) {
    _lit = std::clamp(lit, 0.0f, static_cast<float>(_stops.size()));
    const float away = FestivalMoment::Ease(Engine::InverseLerp(ZoomOutFrom, ZoomOutTo, _lit));
    const float zoom = Engine::Lerp(CloseZoom, 1, away);
    Follow(zoom, away, delta);

    // Lamps grow less than the cloth does, and swell while they catch.
    const float size = std::pow(zoom, -0.6f);
    for (std::size_t i = 0; i < _stops.size(); ++i) {
        const float glow = Clamp01(_lit - static_cast<float>(i));
        _stops[i].Lamp->Opacity(glow).Scale(size * (1 + 0.7f * std::sin(Engine::Pi * glow)));
    }
}

void RoadMap::AddStop(Vec2 place) {
    Element& lamp = AddPicture(_sheet, Core::ProceduralSprites::SoftGlow(), LampSize, place, Palette::Lamp).Opacity(0);
    AddPicture(lamp, Core::ProceduralSprites::Disc(), HeartSize, Vec2(LampSize / 2), Palette::Ivory);
    _stops.push_back({place, &lamp});
}

void RoadMap::Follow(float zoom, float away, float delta) {
    if (Bounds().Width <= 0 || _stops.empty())
        return;
    const Vec2 lighting = _stops[std::min(static_cast<std::size_t>(_lit), _stops.size() - 1)].Place;
    const Vec2 target = Engine::Lerp(lighting, Vec2(MapWidth, MapHeight) / 2.0f, away);
    _focus = Engine::Lerp(_focus, target, 1 - std::exp(-FollowSpeed * delta));
    const Vec2 shift = Bounds().Size() * FocusShare - _focus * zoom;
    _sheet.Scale(zoom).Translate(shift);
    _shownRows = Vec2(-shift.y, Bounds().Height - shift.y) / zoom;
}

void RoadMap::DrawCountry(Painter& painter) const {
    TraceCountry(painter);
    painter.SetFillColor(Cloth);
    painter.Fill();

    Weave(painter, _fineWeft, _shownRows, Palette::Shadow.WithAlpha(0.22f), 2);
    Weave(painter, _coarseWeft, _shownRows, Palette::ClothRed.WithAlpha(0.16f), 4);

    painter.SetLineCap(LineCap::Round);
    TraceCountry(painter);
    Stroke(painter, Palette::ClothYellow.WithAlpha(Solid), 12);
    Stroke(painter, Palette::Shadow.WithAlpha(Solid), 2.5f);
}

void RoadMap::DrawRoad(Painter& painter) const {
    painter.SetLineCap(LineCap::Round);

    // The way to the next village is sewn while this one's lamp lights.
    painter.BeginPath();
    for (std::size_t i = 0; i + 1 < _stops.size(); ++i)
        Stitch(painter, _stops[i].Place, _stops[i + 1].Place, Clamp01(_lit - static_cast<float>(i)));
    Stroke(painter, Palette::Straw, 3.2f);
}

}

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
constexpr Vec2 SheetCentre = Vec2(MapWidth, MapHeight) / 2.0f;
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

/// The red-brown of the country's cloth.
constexpr Color Cloth{0.42f, 0.1f, 0.1f, 1};

Vec2 ToSheet(Vec2 place) {
    return Vec2(place.x - BeninRoad::West, BeninRoad::North - place.y) * PointsPerDegree;
}

/// A picture `size` across, centred on `center` and tinted with `tone`: a lamp's glow, or its heart.
Element& Light(Element& parent, const Engine::Sprite* sprite, float size, Vec2 center, Color tone) {
    Element& picture = parent.Add(UiKit::Picture(sprite, size, size));
    return picture.Absolute().Left(center.x - size / 2).Top(center.y - size / 2).Tint(tone);
}

void TraceCountry(Painter& painter) {
    painter.BeginPath();
    painter.MoveTo(ToSheet(BeninRoad::Outline().front()));
    for (const Vec2& place : BeninRoad::Outline().subspan(1))
        painter.LineTo(ToSheet(place));
    painter.ClosePath();
}

void StrokeCountry(Painter& painter, Color color, float width) {
    TraceCountry(painter);
    painter.SetStrokeColor(color);
    painter.SetLineWidth(width);
    painter.Stroke();
}

/// Sews `share` of a seam. A stitch that is begun is made whole.
void Stitch(Painter& painter, Vec2 from, Vec2 to, float share) {
    painter.BeginPath();
    const float length = glm::distance(from, to);
    const Vec2 along = (to - from) / std::max(length, 0.01f);
    for (float sewn = 0; sewn < length * share; sewn += StitchLength + StitchGap) {
        painter.MoveTo(from + along * sewn);
        painter.LineTo(from + along * std::min(sewn + StitchLength, length));
    }
    painter.Stroke();
}

}

RoadMap::RoadMap(std::span<const Village::VillageDefinition> villages) : Styled("Carte du pays"), _sheet(Add()) {
    FillParent().Clip().Background(Palette::Night);
    _sheet.Absolute().Left(0).Top(0).Size(MapWidth, MapHeight).Origin({0, 0});
    _sheet.PaintWith([this](Painter& painter) { Draw(painter); });

    Add(UiKit::FabricBand(2, HemHeight)).Absolute().Left(0).Right(0).Top(0);
    Add(UiKit::FabricBand(5, HemHeight)).Absolute().Left(0).Right(0).Bottom(0);

    for (const Village::VillageDefinition& village : villages)
        if (const std::optional<Vec2> place = BeninRoad::Find(village.FrenchName))
            AddStop(ToSheet(*place));
    _focus = _stops.empty() ? SheetCentre : _stops.front().Place;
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
    Element& lamp = Light(_sheet, Core::ProceduralSprites::SoftGlow(), LampSize, place, Palette::Lamp).Opacity(0);
    Light(lamp, Core::ProceduralSprites::Disc(), HeartSize, Vec2(LampSize / 2), Palette::Ivory);
    _stops.push_back({place, &lamp});
}

void RoadMap::Follow(float zoom, float away, float delta) {
    if (!(Bounds().Width > 0) || _stops.empty())
        return;
    const Vec2 lighting = _stops[std::min(static_cast<std::size_t>(_lit), _stops.size() - 1)].Place;
    const Vec2 target = Engine::Lerp(lighting, SheetCentre, Clamp01(away));
    _focus = Engine::Lerp(_focus, target, Clamp01(1 - std::exp(-FollowSpeed * delta)));
    _sheet.Scale(zoom).Translate(Bounds().Size() * FocusShare - _focus * zoom);
}

void RoadMap::Draw(Painter& painter) const {
    painter.SetLineCap(LineCap::Round);
    TraceCountry(painter);
    painter.SetFillColor(Cloth);
    painter.Fill();
    StrokeCountry(painter, Palette::ClothYellow, 12);
    StrokeCountry(painter, Palette::Shadow, 2.5f); // a dark line down the middle of the yellow border

    // The way to the next village is sewn while this one's lamp lights.
    painter.SetStrokeColor(Palette::Straw);
    painter.SetLineWidth(3.2f);
    for (std::size_t i = 0; i + 1 < _stops.size() && _lit > static_cast<float>(i); ++i)
        Stitch(painter, _stops[i].Place, _stops[i + 1].Place, Clamp01(_lit - static_cast<float>(i)));
}

}

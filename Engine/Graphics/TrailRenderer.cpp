/*
 * Keeps a list of timed points along the object's path and draws a ribbon stretch between
 * neighbors. LateUpdate drops the expired points and lays a new head; Draw derives width and color
 * from each point's age. A point marked as the start of a stroke is not joined to the one before
 * it.
 */
#include "Engine/Graphics/TrailRenderer.h"

#include "Engine/Graphics/SpriteBatch.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace {

constexpr float MostFramesPerSecond = 240;

}

TrailRenderer::TrailRenderer(Look look, Engine::Material material, int order)
    : Drawable(material, order), _look(std::move(look)) {
    // A point may be laid each frame, so a look of 2 seconds reserves 480.
    _points.reserve(static_cast<std::size_t>(std::clamp(_look.Seconds, 0.f, 10.f) * MostFramesPerSecond));
}

void TrailRenderer::LateUpdate() {
    const float now = Time().Now();
    std::erase_if(_points, [&](const Point& point) { return now - point.LaidAt >= _look.Seconds; });
    if (_emitting)
        Lay(Object().Position(), now);
    // Saved after Lay, which needs the previous update's value to tell that emission has just
    // resumed.
    _wasEmitting = _emitting;
}

void TrailRenderer::Lay(Vec2 position, float now) {
    const std::size_t count = _points.size();
    const bool startsStroke = !_wasEmitting || count == 0;
    // The head follows the object until it is far enough from the point before it to be left there.
    const bool headIsLoose =
        !startsStroke && count >= 2 && !_points.back().StartsStroke &&
        glm::distance(_points[count - 2].Position, _points.back().Position) < _look.MinVertexDistance;
    // With a least distance of 0.1 and points at 0 and 0.04, a move to 0.08 replaces the 0.04; a
    // head at 0.12 would stay.
    if (headIsLoose)
        _points.pop_back();
    _points.push_back({position, now, startsStroke});
}

void TrailRenderer::Draw(SpriteBatch& batch) const {
    SpriteBatch::RibbonEdge previous{};
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const float along = (Time().Now() - _points[i].LaidAt) / _look.Seconds;
        const Vec2 direction = DirectionAt(i);
        const SpriteBatch::RibbonEdge edge{
            _points[i].Position, Vec2(-direction.y, direction.x) * (Lerp(_look.HeadWidth, _look.TailWidth, along) / 2),
            SpriteBatch::Pack(ColorAt(along))};
        if (i > 0 && !_points[i].StartsStroke)
            batch.AddRibbon(previous, edge, Material(), Order());
        // Set even where no stretch is drawn, since a stroke's first point is the start of its
        // next stretch.
        previous = edge;
    }
}

Vec2 TrailRenderer::DirectionAt(std::size_t index) const {
    // A stroke's ends stand in for their missing neighbors, so another stroke cannot turn the
    // ribbon's edge.
    const std::size_t before = index == 0 || _points[index].StartsStroke ? index : index - 1;
    const std::size_t after = index + 1 == _points.size() || _points[index + 1].StartsStroke ? index : index + 1;
    return Normalized(_points[after].Position - _points[before].Position);
}

Color TrailRenderer::ColorAt(float along) const {
    const ColorStop* before = nullptr;
    for (const ColorStop& stop : _look.Colors) {
        // Between stops at 0.2 and 0.6, an age of 0.4 blends them half and half. Before the first
        // stop or past the last, that stop's color holds.
        if (along < stop.At)
            return before ? Lerp(before->Color, stop.Color, InverseLerp(before->At, stop.At, along)) : stop.Color;
        before = &stop;
    }
    return before ? before->Color : Color::White();
}

}

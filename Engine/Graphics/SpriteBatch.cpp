/*
 * Turns sprites and ribbon stretches into one indexed mesh, sorted by order. Begin sets the view
 * and empties the lists; AddSprite and AddRibbon then work out four corners, drop what lies
 * outside the view, and append a quad with its sort key, with texture coordinates from the atlas.
 * End sorts the keys alone and writes the indices in that order, so the vertices stay where they
 * were added. A place in the atlas holds for one frame only, so the quads have to be gathered
 * again for each frame.
 */
#include "Engine/Graphics/SpriteBatch.h"

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

constexpr std::size_t UsualQuads = 2048;
constexpr int OrderShift = 32;

/// A white band that fades out toward its top and its bottom.
Sprite MakeRibbon() {
    constexpr int Height = 32;
    constexpr int FadeRows = 6;
    Image image(1, Height);
    for (int y = 0; y < Height; ++y) {
        // Rows 0 and 31 get alpha 0, row 3 gets 127, and rows 6 to 25 are opaque.
        const int fromSide = std::min({y, Height - 1 - y, FadeRows});
        image.At(0, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * fromSide / FadeRows)};
    }
    return {"ribbon", std::move(image), {0.5f, 0.5f}, Height};
}

// The coordinate a share of the way from start to end: from 1000 to 3000, a share of 0.25 gives
// 1500.
std::uint16_t Cut(std::uint16_t start, std::uint16_t end, float share) {
    return static_cast<std::uint16_t>(start + std::lround(static_cast<float>(end - start) * share));
}

}

SpriteBatch::SpriteBatch(Gpu& gpu, SpriteAtlas& atlas)
    : _gpu(gpu), _atlas(atlas), _ribbon(MakeRibbon()),
      _mesh(sizeof(Vertex), {{VertexAttribute::Storage::Float, 2, offsetof(Vertex, Position)},
                             {VertexAttribute::Storage::UnitShort, 2, offsetof(Vertex, U)},
                             {VertexAttribute::Storage::Short, 2, offsetof(Vertex, Page)},
                             {VertexAttribute::Storage::UnitByte, 4, offsetof(Vertex, Tint)}}) {
    _quads.reserve(UsualQuads);
    _keys.reserve(UsualQuads);
    _sortRoom.reserve(UsualQuads);
    _indices.reserve(6 * UsualQuads);
}

void SpriteBatch::Begin(const Rect& view, PixelSize screen) {
    _view = view;
    // A screen 1080 pixels high over a view 9 units high gives 120. The view's height must not be
    // zero.
    _pixelsPerUnit = static_cast<float>(screen.Height) / view.Height;
    _quads.clear();
    _keys.clear();
}

inline bool SpriteBatch::IsVisible(const Corners& corners) const {
    // Tests the box around the corners, so a turned quad just outside a corner of the view may
    // still be kept, but none that shows is dropped.
    const Vec2 min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return min.x < _view.XMax() && max.x > _view.XMin() && min.y < _view.YMax() && max.y > _view.YMin();
}

inline void SpriteBatch::AddQuad(const Corners& corners, const AtlasRegion& region, const Style& style) {
    // Moves the order into 0 to 65535, so that negative orders sort first and two bytes hold it:
    // -1 becomes 32767 and 0 becomes 32768.
    const auto order = static_cast<std::uint64_t>(std::clamp(style.Order, INT16_MIN, INT16_MAX) - INT16_MIN);
    // The quad's number fills the low 32 bits, so it must be taken before the quad is added below.
    _keys.push_back(order << OrderShift | _quads.size());
    const std::uint16_t lit = style.Material == Material::Lit;
    auto& quad = _quads.emplace_back();
    quad[0] = {corners[0], region.Left, region.Bottom, region.Page, lit, style.Tint};
    quad[1] = {corners[1], region.Right, region.Bottom, region.Page, lit, style.Tint};
    quad[2] = {corners[2], region.Left, region.Top, region.Page, lit, style.Tint};
    quad[3] = {corners[3], region.Right, region.Top, region.Page, lit, style.Tint};
}

void SpriteBatch::AddSprite(const Sprite& sprite, const Affine& frame, Vec2 from, Vec2 to, const Style& style) {
    const Corners corners{frame.Point(from), frame.Point({to.x, from.y}), frame.Point({from.x, to.y}), frame.Point(to)};
    if (!IsVisible(corners))
        return;
    const Vec2 resolution(sprite.Resolution().Width, sprite.Resolution().Height);
    // Screen pixels for each pixel of the picture: an axis 2 units long at 100 pixels per unit,
    // for a picture 400 wide, gives 0.5.
    const Vec2 scale = Vec2(glm::length(frame.AxisX), glm::length(frame.AxisY)) * _pixelsPerUnit / resolution;
    // The device picks its mip level by the axis that is shrunk most, so the detail of the other would never be seen.
    const AtlasRegion* placed = _atlas.Place(sprite, AtlasCell::DetailFor(std::min(scale.x, scale.y)));
    if (placed == nullptr)
        return;
    // A copy, because a tile that is cut short narrows its own region and the atlas must keep the
    // full one.
    AtlasRegion region = *placed;
    if (const Vec2 share = to - from; share.x < 1 || share.y < 1) {
        region.Right = Cut(region.Left, region.Right, share.x);
        region.Top = Cut(region.Bottom, region.Top, share.y);
    }
    AddQuad(corners, region, style);
}

void SpriteBatch::AddRibbon(const RibbonEdge& start, const RibbonEdge& end, Material material, int order) {
    // The picture's width runs along the stretch and its height across it, which puts the faded
    // rows at the ribbon's sides.
    const Corners corners{start.Center - start.HalfWidth, end.Center - end.HalfWidth, start.Center + start.HalfWidth,
                          end.Center + end.HalfWidth};
    const AtlasRegion* region = _atlas.Place(_ribbon);
    if (region == nullptr || !IsVisible(corners))
        return;
    AddQuad(corners, *region, {start.Tint, material, order});
    // AddQuad gave all four corners the start's tint; corners 1 and 3 lie on the end's edge, so
    // the color blends along the stretch.
    _quads.back()[1].Tint = _quads.back()[3].Tint = end.Tint;
}

const Mesh& SpriteBatch::End() {
    SortByOrder();
    _indices.resize(6 * _keys.size());
    auto index = _indices.begin();
    for (const std::uint64_t key : _keys) {
        // The cast drops the order and keeps the quad's number. Quad 2 owns vertices 8 to 11 and
        // gives the triangles 8, 9, 10 and 10, 9, 11.
        const std::uint32_t first = 4 * static_cast<std::uint32_t>(key);
        index = std::ranges::copy(std::array{first, first + 1, first + 2, first + 2, first + 1, first + 3}, index).out;
    }
    const Gpu::DriverTime driver(_gpu);
    _mesh.Upload(std::as_bytes(std::span(_quads)), _indices);
    return _mesh;
}

/// A radix sort on the order's two bytes: it is stable, takes linear time and allocates nothing.
void SpriteBatch::SortByOrder() {
    // Quads added in rising order are sorted already, since their numbers rise too.
    if (std::ranges::is_sorted(_keys))
        return;
    _sortRoom.resize(_keys.size());
    // The low byte goes first; the pass on the high byte is stable, so it keeps that result among
    // equal high bytes. Quads of equal order stay as they were added.
    for (const int shift : {OrderShift, OrderShift + 8}) {
        std::array<std::uint32_t, 256> places{};
        for (const std::uint64_t key : _keys)
            ++places[key >> shift & 0xFF];
        // Turns counts into first positions: counts of 3, 0, 2 become 0, 3, 3.
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0U);
        for (const std::uint64_t key : _keys)
            _sortRoom[places[key >> shift & 0xFF]++] = key;
        _keys.swap(_sortRoom);
    }
}

}

/*
 * Has a panel build its draw list, copies and adjusts the vertices, merges the batches and draws
 * them in order over the screen. The glyph texture belongs to the pass, while the record of what
 * is in it belongs to the panel's canvas, so a new texture means clearing that record too. The
 * list is built before glyphs are uploaded, since building it is what calls for new ones, and both
 * come before the draw calls.
 */
#include "Engine/UI/Drawing/PanelPass.h"

#include "Engine/Graphics/Gpu/Gl.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/UI/Drawing/Canvas.h"
#include "Engine/UI/Panel.h"

namespace Engine::UI {

namespace {

using Shading = DrawList::Shading;
using Vertex = DrawList::Vertex;
constexpr auto Float = VertexAttribute::Storage::Float;

// Compares the width on screen with the sprite's own: 100 pixels for a sprite 400 wide give 0.25.
// Meant for picture batches alone, as the others carry no sprite.
AtlasCell::Detail DetailOf(const DrawList::Batch& batch) {
    return AtlasCell::DetailFor(batch.PictureWidth / static_cast<float>(batch.Picture->Resolution().Width));
}

class PanelFeature final : public RenderFeature {
public:
    explicit PanelFeature(Panel& panel) : _panel(panel) {}

    std::unique_ptr<DrawPass> CreatePass(const DrawContext& context) override {
        return std::make_unique<PanelPass>(_panel, context);
    }

private:
    // Not owned: the panel has to outlive the feature and its passes.
    Panel& _panel;
};

}

std::shared_ptr<RenderFeature> PanelPass::FeatureFor(Panel& panel) {
    return std::make_shared<PanelFeature>(panel);
}

PanelPass::PanelPass(Panel& panel, const DrawContext& context)
    : _panel(panel), _context(context), _mesh(sizeof(Vertex), {{Float, 2, offsetof(Vertex, Position)},
                                                               {Float, 2, offsetof(Vertex, Uv)},
                                                               {Float, 4, offsetof(Vertex, Paint)}}) {}

void PanelPass::Draw(const RenderSettings&) {
    if (_panel.Root().Children().empty())
        return;
    if (!_glyphs) {
        // The glyphs that the panel knows are in the texture of a pass before this one, if any.
        const Gpu::DriverTime driver(_context.Gpu);
        _glyphs = Texture::Flat({GlyphAtlas::Side, GlyphAtlas::Side}, TextureFormat::Coverage);
        ClearGlyphs();
        // Has to happen before the list is built, as its vertices point into the atlas.
        if (_panel._canvas)
            _panel._canvas->Glyphs().Clear();
    }
    const DrawList& list = _panel.BuildDrawList();
    if (list.Indices.empty())
        return;

    GatherBatches(list);

    const Gpu::DriverTime driver(_context.Gpu);
    UploadGlyphs(_panel._canvas->Glyphs());
    _mesh.Upload(std::as_bytes(std::span(_vertices)), list.Indices);
    for (const DrawList::Batch& batch : _batches) {
        Prepare(batch.Kind);
        _context.Gpu.DrawInto(_context.Screen, batch.Kind == Shading::Opaque ? Blend::Replace : Blend::Premultiplied);
        _context.Gpu.Draw(_mesh, batch.FirstIndex, batch.IndexCount);
    }
}

/// So that nothing but coverage is ever read from the texture, a strip at a time.
void PanelPass::ClearGlyphs() {
    constexpr int Side = GlyphAtlas::Side;
    constexpr int StripRows = 64;
    const std::vector<std::uint8_t> blank(std::size_t{Side} * StripRows);
    _glyphs->Bind(0);
    // The last strip fits only while `Side` is a multiple of `StripRows`.
    for (int row = 0; row < Side; row += StripRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, Side, StripRows, GL_RED, GL_UNSIGNED_BYTE, blank.data());
}

void PanelPass::UploadGlyphs(GlyphAtlas& glyphs) {
    _glyphs->Bind(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // a glyph's rows are as wide as it is
    for (const GlyphAtlas::NewGlyph& glyph : glyphs.TakeNewGlyphs())
        glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.Left, glyph.Top, glyph.Width, glyph.Height, GL_RED, GL_UNSIGNED_BYTE,
                        glyph.Coverage.data());
    // Back to OpenGL's default, under which the rows of a glyph 5 wide would be read as 8 bytes
    // each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void PanelPass::GatherBatches(const DrawList& list) {
    _vertices.resize(list.Vertices.size());
    std::ranges::copy(list.Vertices, _vertices.begin());
    _batches.clear();
    for (const DrawList::Batch& batch : list.Batches) {
        // The count is tested first because `PointAtAtlas` takes the least and greatest index,
        // which an empty batch does not have.
        if (batch.IndexCount == 0 || (batch.Kind == Shading::Picture && !PointAtAtlas(list, batch)))
            continue;
        DrawList::Batch* last = _batches.empty() ? nullptr : &_batches.back();
        // Only adjoining runs merge. Of three runs of six indices at 0, 6 and 12, dropping the
        // middle one keeps the third apart from the first.
        if (last && last->Kind == batch.Kind && last->FirstIndex + last->IndexCount == batch.FirstIndex)
            last->IndexCount += batch.IndexCount;
        else
            _batches.push_back(batch);
    }
}

bool PanelPass::PointAtAtlas(const DrawList& list, const DrawList::Batch& batch) {
    const AtlasRegion* region = _context.Atlas.Place(*batch.Picture, DetailOf(batch));
    if (region == nullptr)
        return false;
    constexpr float Whole = std::numeric_limits<std::uint16_t>::max();
    const Vec2 min = Vec2(region->Left, region->Bottom) / Whole;
    const Vec2 size = Vec2(region->Right, region->Top) / Whole - min;
    const Vec2 page(region->Page, 0); // rides in the whole part of u, which a cell's border keeps clear of 0 and 1

    // The mesher appends a batch's vertices together and shares none between batches, so this
    // range holds the batch's own vertices and each is converted once.
    const auto [first, last] = std::ranges::minmax(std::span(list.Indices).subspan(batch.FirstIndex, batch.IndexCount));
    for (Vertex& vertex : std::span(_vertices).subspan(first, last - first + 1))
        vertex.Uv = page + min + vertex.Uv * size;
    return true;
}

void PanelPass::Prepare(Shading kind) {
    if (kind == Shading::Glyphs)
        Use(_glyphShader, "GLYPHS").Set("glyphs", *_glyphs, 0);
    else if (kind == Shading::Picture)
        Use(_pictureShader, "PICTURE").Set("atlas", _context.Atlas.Contents(), 0);
    else
        Use(_plainShader, "PLAIN");
}

const Shader& PanelPass::Use(std::optional<Shader>& shader, std::string_view variant) {
    if (!shader)
        shader = _context.Gpu.LoadShader("Interface", variant);
    const Vec2 screen(_context.Screen.Size().Width, _context.Screen.Size().Height);
    // Scale and offset from pixels to clip space, with y turned over: on a screen 1920 wide an x
    // of 960 becomes 0, and a y of 0 becomes 1, the top. Set at each use, so it follows the
    // screen's size.
    return shader->Use().Set("view", 2 / screen.x, -2 / screen.y, -1, 1);
}

}

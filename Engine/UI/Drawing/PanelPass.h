#pragma once

#include "Engine/Graphics/DrawPass.h"
#include "Engine/Graphics/Gpu/Gpu.h"
#include "Engine/UI/Drawing/DrawList.h"

#include <optional>

namespace Engine::UI {

class GlyphAtlas;
class Panel;

/// Hands a panel's draw list to the graphics device, over the finished picture of the world.
class PanelPass final : public DrawPass {
public:
    static std::shared_ptr<RenderFeature> FeatureFor(Panel& panel);

    PanelPass(Panel& panel, const DrawContext& context);
    void Draw(const RenderSettings& settings) override;

private:
    void ClearGlyphs();
    void UploadGlyphs(GlyphAtlas& glyphs);
    /// Fills `_vertices` and `_batches`. Pictures share the atlas, so a run of them becomes one batch.
    void GatherBatches(const DrawList& list);
    /// False when the batch's picture cannot be drawn.
    bool PointAtAtlas(const DrawList& list, const DrawList::Batch& batch);
    void Prepare(DrawList::Shading kind);
    const Shader& Use(std::optional<Shader>& shader, std::string_view variant);

    Panel& _panel;
    DrawContext _context;
    Mesh _mesh;
    std::vector<DrawList::Vertex> _vertices;
    std::vector<DrawList::Batch> _batches;
    std::optional<Texture> _glyphs;
    std::optional<Shader> _plainShader, _glyphShader, _pictureShader; // compiled when first needed
};

}

/*
 * Reduces a cell to a few colours with libimagequant and returns one block: the palette as
 * premultiplied RGBA bytes, then one index byte for each texel. The library's handles sit in
 * `Held`, so they are freed when `Check` throws halfway.
 */
#include "Tools/Baker/Palette.h"

#include <libimagequant.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Baker {

namespace {

constexpr int Speed = 6; // from 1, the most careful, to 10

template <typename T>
using Held = std::unique_ptr<T, void (*)(T*)>;

void Check(liq_error status) {
    if (status != LIQ_OK)
        throw std::runtime_error("cannot choose a palette");
}

}

std::vector<std::uint8_t> Palettise(std::vector<Engine::Pixel> cell) {
    using namespace Engine::AtlasCell;

    // The library wants straight alpha. Without dithering the shape is nothing to it, so the levels go as one strip.
    std::ranges::transform(cell, cell.begin(), Unpremultiply);
    const Held<liq_attr> settings(liq_attr_create(), liq_attr_destroy);
    Check(liq_set_speed(settings.get(), Speed));
    const Held<liq_image> image(liq_image_create_rgba(settings.get(), cell.data(), static_cast<int>(cell.size()), 1, 0),
                                liq_image_destroy);
    liq_result* chosen = nullptr;
    Check(liq_image_quantize(image.get(), settings.get(), &chosen));
    const Held<liq_result> result(chosen, liq_result_destroy);
    Check(liq_set_dithering_level(chosen, 0));

    constexpr std::size_t PaletteBytes = PaletteSize * sizeof(Engine::Pixel);
    // The block starts out as zeros. A cell with fewer colours than `PaletteSize` leaves the end
    // of the palette zero, and the indices still begin at the same offset.
    std::vector<std::uint8_t> stored(PaletteBytes + cell.size());
    // The indices go in first, behind the room kept for the palette.
    Check(liq_write_remapped_image(chosen, image.get(), stored.data() + PaletteBytes, cell.size()));

    const liq_palette& palette = *liq_get_palette(chosen); // only final after the remapping
    auto out = stored.begin();
    for (const liq_color& color : std::span(palette.entries, palette.count)) {
        // Back to premultiplied alpha, the form in which the cell came.
        const Engine::Pixel texel = Premultiply({color.r, color.g, color.b, color.a});
        for (const std::uint8_t channel : {texel.R, texel.G, texel.B, texel.A})
            *out++ = channel;
    }
    return stored;
}

}

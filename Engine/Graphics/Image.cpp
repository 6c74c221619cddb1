/*
 * Reads and writes PNG files through libpng's simplified API, as 8-bit RGBA in both directions so
 * that the bytes match the layout of Pixel. Check turns a zero result from libpng into an
 * exception that names the file.
 */
#include "Engine/Graphics/Image.h"

#include <png.h>

#include <stdexcept>

namespace Engine {

namespace {

/// A negative stride tells libpng that the rows run from the bottom up.
int BottomUpStride(int width) {
    // A width of 3 gives -12, as a Pixel takes four bytes.
    return -width * static_cast<int>(sizeof(Pixel));
}

void Check(int succeeded, const png_image& png, const std::filesystem::path& file) {
    if (succeeded == 0)
        throw std::runtime_error(file.string() + ": " + png.message);
}

}

Image Image::LoadPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Check(png_image_begin_read_from_file(&png, file.c_str()), png, file);
    // Set between the two calls: the first fills in the file's own format, and this asks the
    // second to convert.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    Check(png_image_finish_read(&png, nullptr, image._pixels.data(), BottomUpStride(image.Width()), nullptr), png,
          file);
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(Width());
    png.height = static_cast<png_uint_32>(Height());
    png.format = PNG_FORMAT_RGBA;
    Check(png_image_write_to_file(&png, file.c_str(), 0, _pixels.data(), BottomUpStride(Width()), nullptr), png, file);
}

}

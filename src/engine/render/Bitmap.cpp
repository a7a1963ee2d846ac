/*
 * Moves pictures between files and one tightly packed byte array, with stb doing the coding.
 * Width, height and format fix the array's length, and the encoders and pixel lookups rely on
 * that.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stdexcept>

namespace dralm {
namespace {

void Append(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

// The offset of the row after the last is the size in bytes: 2 by 3 in Rgba gives (3 * 2 + 0) * 4
// = 24. It reads the three members set before it, so bytes must stay declared after them.
Bitmap::Bitmap(int givenWidth, int givenHeight, PixelFormat givenFormat)
    : width(std::max(givenWidth, 0)), height(std::max(givenHeight, 0)), format(givenFormat),
      bytes(Offset(0, height)) {}

Bitmap Bitmap::Decode(std::string_view file) {
    int width = 0;
    int height = 0;
    // Asking for 4 channels makes stb's buffer as long as the Rgba bitmap's, whatever the file
    // holds.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                              static_cast<int>(file.size()), &width, &height, nullptr, 4),
        &stbi_image_free);
    if (!pixels) {
        throw std::runtime_error("it is not a picture");
    }
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.bytes.begin());
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string file;
    if (!bytes.empty()) {
        stbi_write_png_to_func(&Append, &file, width, height, static_cast<int>(format),
                               bytes.data(), 0);
    }
    return file;
}

std::string Bitmap::ToJpeg(int quality) const {
    std::string file;
    if (!bytes.empty()) {
        stbi_write_jpg_to_func(&Append, &file, width, height, static_cast<int>(format),
                               bytes.data(), quality);
    }
    return file;
}

Color32 Bitmap::ColorAt(int x, int y) const {
    const std::uint8_t* pixel = Pixel(x, y);
    Color32 color;
    if (format == PixelFormat::Rgba) {
        color.r = *pixel++;
        color.g = *pixel++;
        color.b = *pixel++;
    }
    // In an Alpha picture this is the pixel's only byte, and the colour keeps its default white.
    color.a = *pixel;
    return color;
}

}  // namespace dralm

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace dralm {

/// A colour in four bytes, with straight alpha.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    Color32() = default;
    Color32(const Color& color)
        : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

    static std::uint8_t ToByte(float share) {
        return share > 0 ? static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f) : 0;
    }
};

constexpr std::uint8_t Premultiply(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

/// The value is the number of bytes in a pixel. An Alpha picture is white.
enum class PixelFormat : std::uint8_t { Alpha = 1, Rgba = 4 };

/// Pixels in memory, the top row first, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    /// All transparent.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Reads a PNG or JPEG file's bytes as Rgba; throws for anything else.
    static Bitmap Decode(std::string_view file);
    /// Both are empty for an empty bitmap.
    std::string ToPng() const;
    std::string ToJpeg(int quality = 75) const;

    std::uint8_t* Pixel(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &bytes[Offset(x, y)]; }
    Color32 ColorAt(int x, int y) const;

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * width + x) * static_cast<int>(format);
    }
};

}  // namespace dralm

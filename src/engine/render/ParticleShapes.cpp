/*
 * Paints the shapes side by side into one alpha bitmap, computing each pixel from a formula, and
 * keeps the texture for the run from its first use. Cells follow the order of the enum, so a
 * shape's value gives its region. Each shape fades out before its cell's border, which keeps
 * neighbours from showing when the texture is filtered.
 */
#include "engine/render/ParticleShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"

namespace dralm {
namespace {

// Counts on Square being the last value of the enum.
constexpr int ShapeCount = static_cast<int>(ParticleShape::Square) + 1;
constexpr int CellSize = 96;

/// How much of the shape is at a point of its cell, which runs from -1 to 1.
float Coverage(ParticleShape shape, const Vec2& point) {
    // Rises from 0 to 1 over 1/24 of a unit. A pixel is 1/48 wide, so the ramp covers two pixels
    // and smooths the outline.
    const auto edge = [](float inside) { return Clamp01(inside * CellSize / 4); };
    const float radius = glm::length(point);
    const float x = std::abs(point.x);
    const float y = std::abs(point.y);
    switch (shape) {
    case ParticleShape::Soft:
        return std::pow(Clamp01(0.96f - radius * radius), 2.0f);
    case ParticleShape::Disc:
        return edge(0.96f - radius);
    case ParticleShape::Ring:
        // The bright band lies between 0.82 and 0.96. Inside it a faint fill grows from nothing at
        // 0.45 to 0.45 at a radius of 0.85.
        return edge(0.96f - radius) *
               std::max(edge(radius - 0.82f), 0.45f * Clamp01((radius - 0.45f) / 0.4f));
    case ParticleShape::Star:
        // An exponent below 1 bends the sides inwards and leaves four points on the axes.
        return edge((0.97f - std::pow(x, 0.6f) - std::pow(y, 0.6f)) * 0.6f);
    case ParticleShape::Spark:
        return edge((0.96f - x - y) * 0.5f);
    case ParticleShape::Square:
        return edge(0.96f - std::max(x, y));
    }
    return 0;
}

Bitmap PaintSheet() {
    Bitmap bitmap(CellSize * ShapeCount, CellSize, PixelFormat::Alpha);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The half moves to the pixel's centre, so a cell runs evenly from about -0.99 to
            // 0.99.
            const Vec2 point = (Vec2(x % CellSize, y) + 0.5f) * (2.0f / CellSize) - 1.0f;
            const auto shape = static_cast<ParticleShape>(x / CellSize);
            *bitmap.Pixel(x, y) = Color32::ToByte(Coverage(shape, point));
        }
    }
    return bitmap;
}

struct SheetHolder {
    Texture texture{PaintSheet()};
};

}  // namespace

const Texture& ParticleShapes::Sheet() {
    static PerRun<SheetHolder> sheet;
    return sheet->texture;
}

Vec4 ParticleShapes::Region(ParticleShape shape) {
    const auto cell = static_cast<float>(shape);
    return {cell / ShapeCount, 0, (cell + 1) / ShapeCount, 1};
}

// The middle of the square is far from its soft edge, so filtering finds only full coverage there.
Vec2 ParticleShapes::Solid() {
    const Vec4 square = Region(ParticleShape::Square);
    return {(square.x + square.z) / 2, 0.5f};
}

}  // namespace dralm

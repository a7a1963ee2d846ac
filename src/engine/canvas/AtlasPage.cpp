#include "engine/canvas/AtlasPage.h"

#include "engine/core/Binary.h"
#include "engine/render/Texture.h"

namespace dralm {
namespace {

constexpr int LargestSide = 4096;
constexpr std::size_t PixelSize = 4;

}  // namespace

void AtlasPage::Write(BinaryWriter& writer, const Bitmap& pixels) {
    std::string runs;
    const std::uint8_t* end = pixels.bytes.data() + pixels.bytes.size();
    for (const std::uint8_t* pixel = pixels.bytes.data(); pixel < end;) {
        const std::uint8_t* first = pixel;
        int count = 0;
        for (; pixel < end && count < 255 && std::memcmp(pixel, first, PixelSize) == 0; ++count) {
            pixel += PixelSize;
        }
        runs += static_cast<char>(count);
        runs.append(reinterpret_cast<const char*>(first), PixelSize);
    }
    writer.Write(pixels.width);
    writer.Write(pixels.height);
    writer.WriteText(runs);
}

AtlasPage::AtlasPage(BinaryReader& reader)
    : m_width(reader.Read<int>()), m_height(reader.Read<int>()), m_runs(reader.ReadText()) {
    if (std::min(m_width, m_height) < 1 || std::max(m_width, m_height) > LargestSide) {
        throw std::runtime_error("a page of the atlas has an impossible size");
    }
}

const Texture* AtlasPage::GetTexture() {
    if (!m_texture) {
        Bitmap pixels(m_width, m_height);
        std::uint8_t* pixel = pixels.bytes.data();
        const std::uint8_t* end = pixel + pixels.bytes.size();
        for (std::size_t at = 0; at + PixelSize < m_runs.size(); at += 1 + PixelSize) {
            for (int count = static_cast<std::uint8_t>(m_runs[at]); count > 0 && pixel < end;
                 --count) {
                std::memcpy(pixel, &m_runs[at + 1], PixelSize);
                pixel += PixelSize;
            }
        }
        m_texture = std::make_shared<Texture>(std::move(pixels), true);
        m_runs = {};
    }
    return m_texture.get();
}

}  // namespace dralm

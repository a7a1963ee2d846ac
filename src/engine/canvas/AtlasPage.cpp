/*
 * Packs the pixels of a page into runs of five bytes, a count and then one pixel, and unpacks them
 * on request. Read shares pages: it compares the new one with those still alive and returns the
 * known object when size and runs match. Comparing packed data suffices because Write packs equal
 * pixels in one way.
 */
#include "engine/canvas/AtlasPage.h"

#include "engine/core/Binary.h"
#include "engine/core/PerRun.h"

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
        // A count has to fit in one byte, so 300 equal pixels become runs of 255 and 45. Runs may
        // go on across the end of a row.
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

std::shared_ptr<AtlasPage> AtlasPage::Read(BinaryReader& reader) {
    static PerRun<std::vector<std::weak_ptr<AtlasPage>>> pages;
    // With expired entries gone, lock below gives a page each time.
    std::erase_if(*pages, [](const auto& page) { return page.expired(); });
    const auto read = std::make_shared<AtlasPage>(reader);
    for (const auto& known : *pages) {
        const auto page = known.lock();
        if (page->m_width == read->m_width && page->m_height == read->m_height &&
            page->m_runs == read->m_runs) {
            return page;
        }
    }
    pages->push_back(read);
    return read;
}

// The members are initialized in the order of their declaration, which must stay the order in
// which Write stores them.
AtlasPage::AtlasPage(BinaryReader& reader)
    : Texture(Bitmap(), true), m_width(reader.Read<int>()), m_height(reader.Read<int>()),
      m_runs(reader.ReadText()) {
    if (std::min(m_width, m_height) < 1 || std::max(m_width, m_height) > LargestSide) {
        throw std::runtime_error("a page of the atlas has an impossible size");
    }
}

Bitmap AtlasPage::Pixels() const {
    Bitmap pixels(m_width, m_height);
    std::uint8_t* pixel = pixels.bytes.data();
    const std::uint8_t* end = pixel + pixels.bytes.size();
    // Goes on only while a whole run of five bytes is left.
    for (std::size_t at = 0; at + PixelSize < m_runs.size(); at += 1 + PixelSize) {
        // Without the cast to unsigned, counts above 127 could turn negative and be skipped.
        for (int count = static_cast<std::uint8_t>(m_runs[at]); count > 0 && pixel < end; --count) {
            std::memcpy(pixel, &m_runs[at + 1], PixelSize);
            pixel += PixelSize;
        }
    }
    return pixels;
}

}  // namespace dralm

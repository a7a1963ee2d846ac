// Turns content/pictures/<Atlas>/*.svg into one atlas file a folder.
#include "bake/Pictures.h"

#include <atomic>
#include <fcntl.h>
#include <map>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/canvas/AtlasPage.h"
#include "engine/canvas/Fonts.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Binary.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace dralm::bake {
namespace {

constexpr int PageSide = 2048;
// Compared with the area of the whole cell, padding included.
constexpr int LargeArea = 600 * 600;  // of a picture that gets a page of its own
constexpr int Padding = 4;            // repeats the edge, so that smaller mipmaps stay clean
constexpr float UsualScale = 2;

// One picture on its way into an atlas. x and y are the corner of its padded cell on the page;
// Pack sets them and WritePage reads them.
struct Picture {
    std::string name;
    Bitmap pixels;
    float scale = UsualScale;
    Insets border;
    int x = 0;
    int y = 0;
};

/// By atlas. It outlives the stages' engines.
std::map<std::string, std::vector<Picture>>& Atlases() {
    // Filled during the stage Write, by ConvertPictures and AddPicture, and read by WriteAtlases
    // in the stage Atlas. There is no lock, so worker threads must not call Add.
    static std::map<std::string, std::vector<Picture>> atlases;
    return atlases;
}

// Splits at the last slash: "Icons/Slime" becomes the sprite "Slime" in the atlas "Icons".
void Add(const std::string& path, Picture picture) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) {
        throw std::runtime_error("a picture belongs in the folder of an atlas");
    }
    // The limit is 2048 - 8 = 2040 pixels, whose cell is exactly 2048 wide. Pack relies on every
    // cell fitting an empty page.
    if (std::max(picture.pixels.width, picture.pixels.height) > PageSide - 2 * Padding) {
        throw std::runtime_error("the picture is too large; give it a smaller data-scale");
    }
    picture.name = path.substr(slash + 1);
    Atlases()[path.substr(0, slash)].push_back(std::move(picture));
}

// Returns what the converter prints to its standard output, a PNG. The words go to the process as
// they are, without a shell, so spaces in a path need no quotes; "--" keeps a path that starts
// with a dash from being read as an option.
std::string RunConverter(const std::string& file, float scale) {
    std::string words[]{"rsvg-convert", "--zoom", ToText(scale), "--", file};
    char* arguments[]{words[0].data(), words[1].data(), words[2].data(),
                      words[3].data(), words[4].data(), nullptr};
    int ends[2];
    // Several workers spawn converters at once. Without O_CLOEXEC another child could inherit this
    // write end and hold it open, and the loop below would wait for that child too. The copy made
    // by dup2 does not carry the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot open a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // As long as this process holds a write end itself, read never reports the end.
    close(ends[1]);

    std::string png;
    char buffer[16384];
    // The pipe is emptied before waitpid, since a child that has filled it blocks and would never
    // exit.
    for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
        png.append(buffer, count);
    }
    close(ends[0]);
    int status = 0;
    // A child that did not start is not waited for. A status of 0 means a normal exit with code 0.
    if (!started || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(started ? "rsvg-convert refuses it" : "cannot run rsvg-convert");
    }
    return png;
}

/// The numbers in the first attribute of that name.
std::vector<float> Attribute(const std::string& svg, const std::string& name) {
    // What follows the first name=" is around[1], cut at its closing quote: data-border="8 4"
    // gives {8, 4}. A missing attribute gives an empty list.
    const std::vector<std::string> around = Split(svg, name + "=\"");
    std::vector<float> numbers;
    if (around.size() > 1) {
        for (const std::string& word : Split(around[1].substr(0, around[1].find('"')), " ")) {
            if (!ParseFloat(word)) {
                throw std::runtime_error(name + " must hold numbers");
            }
            numbers.push_back(*ParseFloat(word));
        }
    }
    return numbers;
}

/// The value of an attribute in the text of one tag.
std::optional<std::string> TagAttribute(std::string_view tag, const std::string& name) {
    // The space in front keeps the name from matching the tail of a longer one. The 3 added below
    // counts that space, the equals sign and the quote.
    const std::size_t start = tag.find(" " + name + "=\"");
    if (start == tag.npos) {
        return std::nullopt;
    }
    const std::size_t from = start + name.size() + 3;
    const std::size_t end = tag.find('"', from);
    return std::string(tag.substr(from, end == tag.npos ? tag.npos : end - from));
}

/// rsvg-convert draws a text in whatever font fontconfig offers, so a missing font or glyph would
/// pass unseen: each text must name a font that draws all its characters.
void CheckTexts(const std::string& svg) {
    for (std::size_t at = svg.find("<text"); at != svg.npos; at = svg.find("<text", at + 1)) {
        const std::size_t open = svg.find('>', at);
        // A search that starts at npos finds nothing, so one test below covers both a missing
        // bracket and a missing closing tag.
        const std::size_t close = svg.find("</text>", open);
        if (open == svg.npos || close == svg.npos) {
            throw std::runtime_error("a text must be closed by </text>");
        }
        const std::string_view tag(svg.data() + at, open - at);
        const std::optional<std::string> family = TagAttribute(tag, "font-family");
        if (!family || family->empty()) {
            throw std::runtime_error("a text must name its font-family");
        }
        const std::string_view characters(svg.data() + open + 1, close - open - 1);
        // A nested tag or an entity would be taken for characters to draw, as nothing here decodes
        // them.
        if (characters.find('<') != characters.npos || characters.find('&') != characters.npos) {
            throw std::runtime_error("a text must hold plain characters");
        }
        // A missing font-weight compares unequal to "bold", so it passes false.
        Fonts::RequireGlyphs(*family, TagAttribute(tag, "font-weight") == "bold", characters);
    }
}

// Runs on a worker thread, hence it fills a picture of its own and leaves Atlases() alone.
Picture Convert(const Bake& bake, const Source& source) {
    const std::string svg = source.Read();
    Picture picture;
    if (const auto scale = Attribute(svg, "data-scale"); !scale.empty()) {
        picture.scale = scale[0];
    }
    if (const auto border = Attribute(svg, "data-border"); !border.empty()) {
        // Fewer than four numbers are repeated in turn: "12" gives 12 for each side, "8 4" gives
        // 8, 4, 8, 4.
        const auto side = [&](std::size_t index) { return border[index % border.size()]; };
        picture.border = {side(0), side(1), side(2), side(3)};
    }
    // The key holds the text of the SVG, which includes data-scale, so an edit of either converts
    // the picture again.
    picture.pixels = Bitmap::Decode(bake.Cached(
        source.file + svg, [&] { return RunConverter(source.location, picture.scale); }));
    return picture;
}

// Converts on all cores, then adds the results one by one. The two halves meet by index, which
// needs ForEach to visit the sources in the order in which Sources lists them.
void ConvertPictures(Bake& bake) {
    const std::vector<Source> sources = bake.Sources("pictures", ".svg");
    std::vector<Picture> pictures(sources.size());
    std::vector<std::exception_ptr> failures(sources.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so each slot of pictures and failures
        // has a single writer and needs no lock.
        for (std::size_t i = next++; i < sources.size(); i = next++) {
            try {
                pictures[i] = Convert(bake, sources[i]);
            } catch (const std::exception&) {
                // An exception that left the thread would end the program. It is kept and thrown
                // again when ForEach reaches the picture it belongs to.
                failures[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying a jthread joins it. The results may be read only after this line.
    workers.clear();

    std::size_t index = 0;
    bake.ForEach("pictures", ".svg", [&](const Source& source) {
        // Counted before anything can throw, so that a failed picture does not shift those after
        // it.
        const std::size_t own = index++;
        if (failures.at(own)) {
            std::rethrow_exception(failures[own]);
        }
        CheckTexts(source.Read());  // here, since fonts are not to be opened by several threads
        Add(source.path, std::move(pictures[own]));
    });
}

int CellSide(int pixels) {
    // Padding on both sides, rounded up to a multiple of 4: 50 pixels need 58 and get 60.
    return (pixels + 2 * Padding + 3) / 4 * 4;
}

void WritePage(BinaryWriter& writer, const std::vector<Picture*>& pictures) {
    int width = 0;
    int height = 0;
    for (const Picture* picture : pictures) {
        width = std::max(width, picture->x + CellSide(picture->pixels.width));
        height = std::max(height, picture->y + CellSide(picture->pixels.height));
    }
    // The page is only as large as its cells require, not always PageSide.
    Bitmap page(width, height);
    for (const Picture* picture : pictures) {
        const Bitmap& pixels = picture->pixels;
        for (int y = 0; y < CellSide(pixels.height); ++y) {
            for (int x = 0; x < CellSide(pixels.width); ++x) {
                // Clamping fills the margin with the nearest edge pixel. In a cell of 60 for 50
                // pixels, columns 0 to 3 repeat pixel 0 and columns 54 to 59 repeat pixel 49.
                std::copy_n(pixels.Pixel(std::clamp(x - Padding, 0, pixels.width - 1),
                                         std::clamp(y - Padding, 0, pixels.height - 1)),
                            4, page.Pixel(picture->x + x, picture->y + y));
            }
        }
    }
    AtlasPage::Write(writer, page);
    writer.Write(static_cast<int>(pictures.size()));
    for (const Picture* picture : pictures) {
        const Vec2 size(picture->pixels.width, picture->pixels.height);
        const Vec2 corner(picture->x + Padding, picture->y + Padding);
        const Vec2 whole(width, height);
        writer.WriteText(picture->name);
        // The size is in canvas units, the corners are shares of the page, bottom left first. A
        // picture of 50 by 50 alone on its page of 60 gets (4/60, 54/60) and (54/60, 4/60), and at
        // scale 2 a size of 25 by 25.
        writer.Write(
            SpritePlace{size / picture->scale,
                        picture->border,
                        {(corner + Vec2(0, size.y)) / whole, (corner + Vec2(size.x, 0)) / whole}});
    }
}

/// Sets the pictures on shelves, the tallest first.
std::string Pack(std::vector<Picture>& pictures) {
    // Must come before the pointers below are taken, since sorting moves the pictures. Being
    // stable, it keeps equal heights in their order, and the result repeatable.
    std::ranges::stable_sort(pictures, {}, [](const Picture& one) { return -one.pixels.height; });
    BinaryWriter writer;
    std::vector<Picture*> page;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    for (Picture& picture : pictures) {
        const int width = CellSide(picture.pixels.width);
        const int height = CellSide(picture.pixels.height);
        // A side of 592 has a cell of 600, exactly the limit, and stays on the shelves; 593 has
        // one of 604 and gets its own page, where x and y remain 0.
        if (width * height > LargeArea) {
            WritePage(writer, {&picture});
            continue;
        }
        if (x + width > PageSide) {
            x = 0;
            y += std::exchange(shelfHeight, 0);
        }
        // As heights only fall, a page can run out only where a shelf begins. It holds at least
        // one picture by then, because a single cell always fits.
        if (y + height > PageSide) {
            WritePage(writer, std::exchange(page, {}));
            x = y = shelfHeight = 0;
        }
        picture.x = std::exchange(x, x + width);
        picture.y = y;
        shelfHeight = std::max(shelfHeight, height);
        page.push_back(&picture);
    }
    if (!page.empty()) {
        WritePage(writer, page);
    }
    return writer.Bytes();
}

// Waits for the stage Atlas, when the steps of Write have added all their pictures. Beside each
// atlas, every sprite gets a small file that holds the name of its atlas.
void WriteAtlases(Bake& bake) {
    for (auto& [atlas, pictures] : Atlases()) {
        bake.Write(atlas + std::string(SpriteAtlas::Extension), Pack(pictures));
        for (const Picture& picture : pictures) {
            bake.Write(atlas + "/" + picture.name + std::string(Sprite::Extension), atlas);
        }
    }
}

DRALM_BAKE_STEP(Write, ConvertPictures);
DRALM_BAKE_STEP(Atlas, WriteAtlases);

}  // namespace

void AddPicture(const std::string& path, int width, int height, std::string rgba) {
    Picture picture{"", Bitmap(width, height)};
    // The copy below trusts this: more bytes than the bitmap holds would run past its end.
    if (rgba.size() != picture.pixels.bytes.size()) {
        throw std::runtime_error("the pixels of " + path + " do not match its size");
    }
    std::ranges::copy(rgba, picture.pixels.bytes.begin());
    Add(path, std::move(picture));
}

}  // namespace dralm::bake

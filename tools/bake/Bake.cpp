/*
 * Finds the content files, runs a step on each while collecting its errors, and writes the
 * results. Write records each output name and RemoveLeftovers deletes whatever is not recorded, so
 * the latter must run after the last write of the bake. Slow results are kept in a cache folder
 * beside the output.
 */
#include "bake/Bake.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Format.h"

namespace dralm::bake {
namespace {

namespace fs = std::filesystem;

/// Nothing here is precious, so this does without the syncing of Files::Replace.
void WriteIfChanged(const fs::path& path, std::string_view bytes) {
    // A missing file differs even from empty bytes, so an empty output is still created. An
    // unchanged file keeps its modification time.
    if (Files::Read(path) == bytes) {
        return;
    }
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".tmp";
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    file.close();
    // Checked after close, because buffered bytes may fail to reach the disk only then. The rename
    // below thus never installs a partial file.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(temporary, path);
}

}  // namespace

std::string Source::Read() const {
    const auto bytes = Files::Read(location);
    if (!bytes) {
        throw ContentError(file, 0, "cannot be read");
    }
    return *bytes;
}

Bake::Bake(std::string contentFolder, std::string outputFolder)
    : m_contentFolder(std::move(contentFolder)), m_outputFolder(std::move(outputFolder)) {
    // RemoveLeftovers iterates this folder and would throw if it did not exist.
    fs::create_directories(m_outputFolder);
}

std::vector<Source> Bake::Sources(const std::string& folder, std::string_view extension) const {
    const fs::path root = fs::path(m_contentFolder) / folder;
    std::vector<Source> sources;
    std::error_code missing;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
        if (entry.path().extension() == extension) {
            fs::path below = entry.path().lexically_relative(root);
            const std::string file = "content/" + folder + "/" + below.string();
            sources.push_back({file, below.replace_extension(), entry.path()});
        }
    }
    // Directory iteration has no fixed order; sorting makes each bake process the files alike.
    std::ranges::sort(sources, {}, &Source::file);
    return sources;
}

void Bake::ForEach(const std::string& folder, std::string_view extension,
                   const Callback<void(const Source&)>& step) {
    for (const Source& source : Sources(folder, extension)) {
        try {
            step(source);
        } catch (const ContentError& error) {
            Report(error.what());
        } catch (const std::exception& error) {
            Report(source.file + ": " + error.what());
        }
    }
}

void Bake::Write(const std::string& file, std::string_view bytes) {
    // RemoveLeftovers compares names in this spelling, so `file` must be a plain relative path:
    // "./a" would be written and then deleted.
    if (!m_written.insert(file).second) {
        throw std::runtime_error("another source is baked to " + file + " as well");
    }
    WriteIfChanged(fs::path(m_outputFolder) / file, bytes);
}

std::string Bake::Cached(std::string_view input, const Callback<std::string()>& make) const {
    // For the output folder "out" this is "out-cache/...", outside the tree that RemoveLeftovers
    // clears.
    const std::string path = Format("{0}-cache/{1}-{2}", m_outputFolder,
                                    std::hash<std::string_view>()(input), input.size());
    if (const auto cached = Files::Read(path)) {
        return *cached;
    }
    const std::string result = make();
    WriteIfChanged(path, result);
    return result;
}

void Bake::Report(const std::string& error) {
    if (m_errors.insert(error).second) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
    }
}

void Bake::RemoveLeftovers() const {
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(m_outputFolder)) {
        if (entry.is_regular_file() &&
            !m_written.contains(entry.path().lexically_relative(m_outputFolder))) {
            leftovers.push_back(entry.path());
        }
    }
    // Deleting waits until the walk is over, since changing a folder during iteration may upset
    // the iterator.
    for (const fs::path& path : leftovers) {
        fs::remove(path);
    }
}

std::vector<Step>& Steps(Stage stage) {
    // Steps register during static initialization, in no fixed order between source files, so the
    // array is built on first use. Its size relies on Check being the last stage.
    static std::vector<Step> steps[static_cast<int>(Stage::Check) + 1];
    return steps[static_cast<int>(stage)];
}

}  // namespace dralm::bake

/*
 * Loads assets by path and shares them through a cache whose key is the path plus the extension.
 * Load asks the cache first, then the table of damaged files, and only then reads and decodes. A
 * damaged file stays in that table when its asset is unloaded, so it is not decoded or logged
 * again.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/platform/App.h"

namespace dralm {
namespace {

PerRun<std::map<std::string, std::shared_ptr<Asset>>> g_cache;
// By file, the reason; empty for one that its kind's stand-in replaces.
PerRun<std::map<std::string, std::string>> g_damaged;
PerRun<Event<const std::string&, const std::string&>> g_refused;

// Only a whole segment counts: "a/../b" is turned away, "a..b" is not.
bool StaysInside(const std::string& path) {
    const std::vector<std::string> segments = Split(path, "/");
    return std::ranges::find(segments, "..") == segments.end();
}

}  // namespace

std::shared_ptr<TextAsset> TextAsset::Decode(std::string_view bytes, const std::string&) {
    auto asset = std::make_shared<TextAsset>();
    asset->bytes = bytes;
    return asset;
}

std::shared_ptr<Asset> AssetType::DecodeOrLog(std::string_view bytes, const std::string& path,
                                              std::string* damage) const {
    try {
        const std::shared_ptr<Asset> asset = decode(bytes, path);
        asset->SetPath(path);
        return asset;
    } catch (const std::exception& error) {
        const std::string file = path + std::string(extension);
        const std::string reason = *error.what() ? error.what() : "it is damaged";
        const bool replaced = standIn && !dynamic_cast<const NeedRefused*>(&error);
        if (!replaced) {
            Resources::Refused().Raise(file, reason);
        }
        Log::Error(Format("The asset {0} cannot be loaded: {1}{2}", file, reason,
                          replaced ? "; it is left out" : ""));
        if (damage) {
            *damage = replaced ? "" : reason;
        }
        return nullptr;
    }
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    return StaysInside(file) ? Files::Read(App::AssetFolder() + "/" + file) : std::nullopt;
}

std::vector<std::string> Resources::List(const std::string& folder, std::string_view extension) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    if (!StaysInside(folder)) {
        return paths;
    }
    std::error_code missing;
    // Given an error code, the iterator of a folder that is missing starts at its end, and the
    // list stays empty instead of an exception.
    for (const auto& entry :
         fs::recursive_directory_iterator(App::AssetFolder() + "/" + folder, missing)) {
        if (entry.path().extension() == extension) {
            // Below the assets folder, "ui/icon.mesh" becomes "ui/icon", the form that Load takes.
            paths.push_back(
                entry.path().lexically_relative(App::AssetFolder()).replace_extension());
        }
    }
    // Directory iteration has no specified order.
    std::ranges::sort(paths);
    return paths;
}

std::shared_ptr<Asset> Resources::Load(const std::string& givenPath, const AssetType& type) {
    // Comes before the lookup, so that both spellings of a path share one entry.
    const std::string path = ReplaceAll(givenPath, "\\", "/");
    const std::string file = path + std::string(type.extension);
    if (const auto cached = g_cache->find(file); cached != g_cache->end()) {
        return cached->second;
    }
    std::shared_ptr<Asset> asset;
    if (const auto damaged = g_damaged->find(file); damaged != g_damaged->end()) {
        if (!damaged->second.empty()) {
            Refused().Raise(file, damaged->second);  // told once, refused every time
            return nullptr;
        }
    } else if (const auto bytes = ReadFile(file)) {
        std::string damage;
        asset = type.DecodeOrLog(*bytes, path, &damage);
        if (!asset) {
            (*g_damaged)[file] = damage;
        }
    }
    if (!asset && g_damaged->contains(file) && g_damaged->at(file).empty()) {
        asset = type.standIn();
        asset->SetPath(path);
    }
    if (asset) {
        (*g_cache)[file] = asset;
    }
    return asset;
}

Event<const std::string&, const std::string&>& Resources::Refused() {
    return *g_refused;
}

void Resources::Unload(const Asset& asset) {
    // Compares addresses, as an asset knows its path but not the extension in its key.
    std::erase_if(*g_cache, [&](const auto& entry) { return entry.second.get() == &asset; });
}

// A use count of 1 is the cache's own. If A holds B, the first pass frees A, B drops from 2 to 1
// and the next pass frees it; a pass that erases nothing ends the loop.
void Resources::UnloadUnused() {
    // Freeing one asset may let go of others.
    while (
        std::erase_if(*g_cache, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

}  // namespace dralm

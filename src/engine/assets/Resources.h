// Baked assets by path. A path has no extension; the class that is asked for supplies it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace dralm {

template <class... Args> class Event;

/// Base of everything that is loaded by path. A class T of assets offers
///
///     static constexpr std::string_view Extension = ".mesh";
///     static std::shared_ptr<T> Decode(std::string_view bytes, const std::string& path);
///
/// where Decode throws for damaged bytes. A class may also offer
///
///     static std::shared_ptr<T> StandIn();
///
/// for what takes the place of a damaged file of its kind, when the game can go on without it.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Path() const { return m_path; }
    /// The last segment of the path.
    std::string Name() const { return m_path.substr(m_path.rfind('/') + 1); }
    void SetPath(std::string path) { m_path = std::move(path); }

private:
    std::string m_path;
};

/// Thrown by a decoder whose asset needs another one that cannot be loaded: no stand-in takes the
/// place of such an asset, so that it is refused wherever it is asked for, like the other one.
struct NeedRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file's bytes as they are.
struct TextAsset : Asset {
    static constexpr std::string_view Extension = ".bytes";
    static std::shared_ptr<TextAsset> Decode(std::string_view bytes, const std::string& path);

    std::string bytes;
};

/// A class of assets as a value, for code that loads without knowing the class.
struct AssetType {
    const std::type_info* id = nullptr;
    std::string_view extension;
    std::shared_ptr<Asset> (*decode)(std::string_view bytes, const std::string& path) = nullptr;
    std::shared_ptr<Asset> (*standIn)() = nullptr;

    /// Null, with an error in the log, for damaged bytes. Then `damage`, when given, becomes why
    /// the asset is refused, or empty when its kind's stand-in takes its place.
    std::shared_ptr<Asset> DecodeOrLog(std::string_view bytes, const std::string& path,
                                       std::string* damage = nullptr) const;

    template <class T> static AssetType Of() {
        return {&typeid(T), T::Extension,
                [](std::string_view bytes, const std::string& path) -> std::shared_ptr<Asset> {
                    return T::Decode(bytes, path);
                },
                StandInOf<T>()};
    }

private:
    template <class T> static constexpr auto StandInOf() -> std::shared_ptr<Asset> (*)() {
        if constexpr (requires { T::StandIn(); }) {
            return []() -> std::shared_ptr<Asset> { return T::StandIn(); };
        } else {
            return nullptr;
        }
    }
};

namespace Resources {

/// The bytes of a file below the assets folder; nothing for a path that leads out of it.
std::optional<std::string> ReadFile(const std::string& file);

/// The sorted paths of the assets with that extension in a folder and its sub-folders.
std::vector<std::string> List(const std::string& folder, std::string_view extension);

/// Null when there is no such asset. A damaged one is logged once; then it is its kind's stand-in
/// or, for a kind without one, null and refused at every ask. An asset is decoded once and shared.
/// A backslash in the path counts as a slash.
std::shared_ptr<Asset> Load(const std::string& path, const AssetType& type);

template <class T> std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(path, AssetType::Of<T>()));
}

template <class T> std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(folder, T::Extension)) {
        if (auto asset = Load<T>(path)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

/// Raised with the file below the assets folder and the reason whenever an asset, a scene or a
/// template cannot be loaded and nothing stands in for it; the first time just before the error
/// is logged.
Event<const std::string&, const std::string&>& Refused();

/// Forgets an asset; its memory goes with its last user.
void Unload(const Asset& asset);
/// Frees the assets that nothing else holds.
void UnloadUnused();

}  // namespace Resources
}  // namespace dralm

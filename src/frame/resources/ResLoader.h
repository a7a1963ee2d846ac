// The loader through which the game gets assets by path: from the engine's resources, or, once its
// switch is on, from one of five bundles. The game leaves the switch off.
#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetRequest.h"

namespace dralm {

class SceneOperation;

namespace ResLoader {

void Init(bool use_ab, const std::string& ab_path);

/// The bundle that the beginning of the path chooses; null while the switch is off.
std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& path);
void LoadUIAssetBundle();
void LoadDataAssetBundle();
void LoadWorldAssetBundle();

/// Null when there is no such asset.
template <class T> std::shared_ptr<T> Load(const std::string& path) {
    const auto bundle = GetAssetBundle(path);
    return bundle ? bundle->Load<T>(path) : Resources::Load<T>(path);
}

/// A configuration asset by name, never null: when it is missing or damaged, an empty one of its
/// kind, which answers every question with nothing. The damage itself is logged where it is found.
template <class T> std::shared_ptr<T> LoadConfig(const std::string& name) {
    if (auto config = Load<T>(name)) {
        return config;
    }
    return std::make_shared<T>();
}

template <class T> std::vector<std::shared_ptr<T>> LoadAll(const std::string& path) {
    const auto bundle = GetAssetBundle(path);
    return bundle ? bundle->LoadAll<T>() : Resources::LoadAll<T>(path);
}

template <class T> std::shared_ptr<AssetRequest> LoadAsync(const std::string& path) {
    return AssetRequest::Start([path] { return Load<T>(path); });
}

/// Null for anything but a finished asset request.
std::shared_ptr<Asset> GetAsyncAsset(const AsyncOperation& operation);
void UnloadAsset(const Asset& asset);

void LoadUI(const std::string& level_name);
std::shared_ptr<SceneOperation> LoadUIAsync(const std::string& level_name);
std::shared_ptr<SceneOperation> LoadUIAdditiveAsync(const std::string& level_name);

}  // namespace ResLoader
}  // namespace dralm

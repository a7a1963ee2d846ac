/*
 * Chooses between the engine's resources and bundles for each path, and loads UI scenes. Init sets
 * the switch and the folder that the other functions read from the shared state. Bundles are
 * opened at their first use and then stay in their slots, so Init has to come before the first
 * load, and a later folder does not affect slots already filled.
 */
#include "frame/resources/ResLoader.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"

namespace dralm::ResLoader {
namespace {

struct State {
    bool m_use_ab = false;
    std::string m_ab_path;
    std::shared_ptr<AssetBundle> m_data;
    std::shared_ptr<AssetBundle> m_world_res;
    std::shared_ptr<AssetBundle> m_world_scene;
    std::shared_ptr<AssetBundle> m_ui_res;
    std::shared_ptr<AssetBundle> m_ui_scene;
};

PerRun<State> g_state;

void Open(std::shared_ptr<AssetBundle>& slot, const char* file) {
    // With the switch off the slot stays as it is. A slot still empty after a failed open is tried
    // again at the next call.
    if (g_state->m_use_ab && !slot) {
        slot = AssetBundle::FromFile(g_state->m_ab_path + file);
    }
}

void OpenScenes(std::shared_ptr<AssetBundle>& slot, const char* file) {
    Open(slot, file);
    Scenes::AddBundle(slot);
}

}  // namespace

void Init(bool use_ab, const std::string& ab_path) {
    g_state->m_use_ab = use_ab;
    g_state->m_ab_path = ab_path;
}

std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& path) {
    // The test is on the first letters and their case: with the switch on, UIMain goes to the UI
    // bundle, AIMain to the resources and uiMain to the world bundle.
    if (!g_state->m_use_ab || path.starts_with("AI")) {
        return nullptr;
    }
    if (path.starts_with("UI")) {
        LoadUIAssetBundle();
        return g_state->m_ui_res;
    }
    if (path.starts_with("Data")) {
        LoadDataAssetBundle();
        return g_state->m_data;
    }
    LoadWorldAssetBundle();
    return g_state->m_world_res;
}

void LoadUIAssetBundle() {
    Open(g_state->m_ui_res, "/ui_res.asset");
    OpenScenes(g_state->m_ui_scene, "/ui_scene.asset");
}

void LoadDataAssetBundle() {
    Open(g_state->m_data, "/data.asset");
}

void LoadWorldAssetBundle() {
    Open(g_state->m_world_res, "/world_res.asset");
    OpenScenes(g_state->m_world_scene, "/world_scene.asset");
}

std::shared_ptr<Asset> GetAsyncAsset(const AsyncOperation& operation) {
    const auto* request = dynamic_cast<const AssetRequest*>(&operation);
    return request ? request->Result() : nullptr;
}

void UnloadAsset(const Asset& asset) {
    if (!g_state->m_use_ab) {
        Resources::Unload(asset);
    }
}

void LoadUI(const std::string& level_name) {
    // Comes first so that Scenes has the bundle before it is asked for the level.
    LoadUIAssetBundle();
    Scenes::Load(level_name);
}

std::shared_ptr<SceneOperation> LoadUIAsync(const std::string& level_name) {
    LoadUIAssetBundle();
    return Scenes::LoadAsync(level_name, LoadMode::Single);
}

std::shared_ptr<SceneOperation> LoadUIAdditiveAsync(const std::string& level_name) {
    LoadUIAssetBundle();
    return Scenes::LoadAsync(level_name, LoadMode::Additive);
}

}  // namespace dralm::ResLoader

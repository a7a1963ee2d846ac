/*
 * Makes windows from templates, keeps them across scene loads and takes them down again.
 */
#include "ui/windows/UISceneManager.h"

#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(UISceneManager);

Ref<SceneObject> UISceneManager::LoadUIPrefab(const std::string& uiPath) {
    const Ref<SceneObject> window = Instantiate(LoadTemplate(uiPath));
    window->KeepAcrossLoads();
    return window;
}

void UISceneManager::UnLoadUIPrefab(Ref<UIBase> ui) {
    if (!ui) {
        Debugger::LogWarning("[TolvarClient] ui scene is null");
        return;
    }
    // Textures and the subclass's Dispose come first, while the window's object still exists.
    ui->ReleaseTexture();
    ui->Dispose();
    // Empty for a window that was released before.
    if (const Ref<SceneObject> object = ui->WindowObject()) {
        Destroy(object);
    }
}

}  // namespace dralm

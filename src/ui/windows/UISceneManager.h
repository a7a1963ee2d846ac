#pragma once

#include <string>

#include "frame/root/Singleton.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// Makes and removes windows that belong to no scene.
class UISceneManager final : public GlimtSingleton<UISceneManager> {
public:
    /// A copy of the template, which survives scene loads.
    Ref<SceneObject> LoadUIPrefab(const std::string& uiPath);
    template <class Window> Ref<Window> LoadUIPrefab(const std::string& uiPath) {
        return LoadUIPrefab(uiPath)->GetComponent<Window>();
    }

    void UnLoadUIPrefab(Ref<UIBase> ui);
};

}  // namespace dralm

/*
 * Runs a window's life: OnCreate binds the event map, Show and Hide switch the root object, and
 * OnDestroy detaches the map. Each of them does the base's work first and then calls a hook for
 * the subclass. Without a root, Show and Hide still call their hooks and return true.
 */
#include "ui/windows/UIBase.h"

#include "engine/render/Texture.h"
#include "engine/scene/Operations.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "services/channel/SDK.h"

namespace dralm {

DRALM_COMPONENT(UIBase);

void UIBase::Describe(Fields& fields) {
    fields("m_managedTextures", m_managedTextures);
    fields("m_uiObj", m_uiObj);
}

void UIBase::Expose(Operations& operations) {
    operations("Show", this, &UIBase::ShowFromContent);
    operations("Hide", this, &UIBase::HideFromContent);
    operations("Toggle", this, &UIBase::ToggleFromContent);
}

void UIBase::ReleaseTexture() {
    for (std::shared_ptr<Texture>& texture : m_managedTextures) {
        if (texture) {
            Resources::Unload(*texture);
            // Emptying the pointer makes a later call skip it, as when a released window is also
            // unloaded.
            texture.reset();
        }
    }
}

void UIBase::Release() {
    ReleaseTexture();
    // From here on WindowObject is empty, so UnLoadUIPrefab leaves the object alone.
    m_destroyed = true;
}

bool UIBase::Show(const EventPtr& evt) {
    if (m_uiObj) {
        m_uiObj->SetActive(true);
        // Reached also when the root was active already, so showing a window twice asks twice.
        if (const Ref<SDK> sdk = SDK::Instance()) {
            sdk->Banner("0");
            sdk->Inters();
        }
    }
    OnShowed(evt);
    return true;
}

bool UIBase::Hide(const EventPtr& evt) {
    if (m_uiObj) {
        m_uiObj->SetActive(false);
    }
    OnHided(evt);
    return true;
}

bool UIBase::Toggle(const EventPtr& evt) {
    // Without a root IsShow logs an error and answers false, so this takes the Show path.
    return IsShow() ? Hide(evt) : Show(evt);
}

bool UIBase::IsShow() const {
    if (!m_uiObj) {
        Debugger::LogError("[UIBase] ui obj is null!");
        return false;
    }
    return m_uiObj->IsActive();
}

Ref<SceneObject> UIBase::WindowObject() const {
    return m_destroyed ? nullptr : &Object();
}

void UIBase::OnCreate() {
    BindEventMap(GetUIEventMap(), Object());
    OnAwaked();
}

void UIBase::OnFirstRun() {
    OnStarted();
}

void UIBase::OnDestroy() {
    DetachEventMap(GetUIEventMap());
    OnDestroyed();
}

}  // namespace dralm

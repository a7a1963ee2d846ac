#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/events/GameEvent.h"

namespace dralm {

class Texture;

/// Base of every window. It listens to its event map from its creation to its destruction, also
/// while it is hidden: what Show and Hide switch is its root, a child of its own object.
class UIBase : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    virtual void ReleaseTexture();
    virtual void Release();
    virtual void Dispose() {}
    /// Asked once to bind and once to detach, so its listeners must be methods, not closures.
    virtual EventMap GetUIEventMap() { return {}; }

    // These three fit an event map as they are. Each show also asks for adverts.
    bool Show(const EventPtr& evt = {});
    bool Hide(const EventPtr& evt = {});
    bool Toggle(const EventPtr& evt = {});
    /// The root's own flag, whatever its parents' are.
    bool IsShow() const;

    /// The window's own object; empty once the window is released.
    Ref<SceneObject> WindowObject() const;
    bool Destroyed() const { return m_destroyed; }

protected:
    /// After the map is bound.
    virtual void OnAwaked() {}
    /// Before the first frame hook.
    virtual void OnStarted() {}
    /// After the map is detached.
    virtual void OnDestroyed() {}
    /// The event is null when the window showed itself.
    virtual void OnShowed(const EventPtr& /*evt*/) {}
    virtual void OnHided(const EventPtr& /*evt*/) {}

    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

    Ref<SceneObject> m_uiObj;

private:
    void ShowFromContent() { Show(); }
    void HideFromContent() { Hide(); }
    void ToggleFromContent() { Toggle(); }

    std::vector<std::shared_ptr<Texture>> m_managedTextures;
    bool m_destroyed = false;
};

}  // namespace dralm

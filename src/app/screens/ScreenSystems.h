// The systems of the screens outside a battle. Entering one loads its scenes and shows its window.
#pragma once

#include "engine/scene/Scenes.h"
#include "frame/root/GameSystem.h"

namespace dralm {

class UIBag;
class UISetting;

/// What the seven share: none needs time to get ready or to enter.
class ScreenSystem : public GameSystem {
public:
    Routine SysReadyCo() override { return WaitOneFrame(); }
};

/// Skipped when the scene settings ask for no home screen.
class MainHomeSys final : public ScreenSystem {
public:
    static constexpr const char* m_uiMainhome = "MainHome";

    bool SysEnter() override;
};

/// Starts the last selected level at once when the scene settings ask for no level list.
class LevelSys final : public ScreenSystem {
public:
    static constexpr const char* m_uiLevel = "Level";

    bool SysEnter() override;
};

/// Loads nothing: the shops are scenes of every level.
class ShopSys final : public ScreenSystem {};

class SettingSys final : public ScreenSystem {
public:
    static constexpr const char* m_uiSettingPath = "Setting";
    static constexpr const char* m_uiNetPath = "Net";

    bool SysEnter() override;

private:
    void OnSceneReady();

    Ref<UISetting> m_uiSetting;
};

/// A screen that comes through the scene loader kit, which has no callback of its own.
class LoaderScreenSystem : public ScreenSystem {
public:
    void SysLeave() override;

protected:
    void LoadScreen(const std::string& scene, std::vector<std::string> additiveScenes = {});
    virtual void OnSceneReady() = 0;

private:
    void OnSceneLoaded(Scene& scene, LoadMode mode);

    std::string m_awaitedScene;
};

class BagSys final : public LoaderScreenSystem {
public:
    static constexpr const char* m_uiBagPath = "Bag";
    static constexpr const char* m_uiNetPath = "Net";

    bool SysEnter() override;

private:
    void OnSceneReady() override;

    Ref<UIBag> m_uiBag;
};

/// A sign-in grants nothing.
class SignSys final : public LoaderScreenSystem {
public:
    static constexpr const char* m_uiSignPath = "Sign";

    EventMap GetEventMap() override;
    bool SysEnter() override;

    void Sign(int /*multiple*/) {}

private:
    void OnSceneReady() override;
    bool OnHide(const EventPtr& evt);
    bool OnReceive(const EventPtr&) { return false; }
};

/// An achievement grants nothing; receiving one only refreshes the window.
class AchievementSys final : public LoaderScreenSystem {
public:
    static constexpr const char* m_uiAchievementPath = "Achievement";

    EventMap GetEventMap() override;
    bool SysEnter() override;

private:
    void OnSceneReady() override;
    bool OnReceive(const EventPtr& evt);
};

}  // namespace dralm

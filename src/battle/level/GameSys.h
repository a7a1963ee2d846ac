#pragma once

#include "frame/root/GameSystem.h"

namespace dralm {

struct LEVEL_DATA;

/// The door into a level: decides which one is meant, and loads it with the scenes that every level
/// needs. A level that cannot be loaded whole, or that stands without its heroes, is not played:
/// the player is taken back to the level list and told so.
class GameSys : public GameSystem {
public:
    EventMap GetEventMap() override;

private:
    bool OnStartLevel(const EventPtr& event);
    bool OnRestartLevel(const EventPtr& event);
    void LoadDefaultLevel();
    void LoadLastSelectLevel();
    void LoadScene();
    void OnLoadFinished();
    void OnLoadFailed();
    void OnRefused(const std::string& file, const std::string& reason);
    /// Back to the level list, with a tip that says why.
    void RefuseLevel(const std::string& reason);
    void StopWatching();

    std::string m_gameScene = "Game";
    const LEVEL_DATA* m_enterLevelData = nullptr;  // kept for a restart
    int m_levelBefore = 0;                         // the last selected one when this was entered
    std::string m_refusal;  // the first file of the level that could not be loaded, and why
};

}  // namespace dralm

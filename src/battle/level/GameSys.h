#pragma once

#include "frame/root/GameSystem.h"

namespace dralm {

struct LEVEL_DATA;

/// The door into a level: decides which one is meant, and loads it with the scenes that every level
/// needs.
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

    std::string m_gameScene = "Game";
    const LEVEL_DATA* m_enterLevelData = nullptr;  // kept for a restart
};

}  // namespace dralm

#pragma once

#include <optional>

#include "frame/root/Singleton.h"
#include "progress/player/ObjPlayer.h"
#include "tables/protocol/PlayerMessages.h"

namespace dralm {

/// The player as a server would know them. It takes no part in saving and loading.
class GamePlayer : public Singleton<GamePlayer> {
public:
    void Init(const csproto::CSGamePlayer& playerInfo) { m_playerInfo = playerInfo; }
    /// Null until Init.
    const csproto::CSGamePlayer* PlayerInfo() const {
        return m_playerInfo ? &*m_playerInfo : nullptr;
    }

    /// A state of its own, not the one that is saved.
    ObjPlayer& State() { return m_state; }

private:
    std::optional<csproto::CSGamePlayer> m_playerInfo;
    ObjPlayer m_state;
};

}  // namespace dralm

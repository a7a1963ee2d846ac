#pragma once

#include "frame/root/Singleton.h"
#include "progress/player/ObjPlayer.h"

namespace dralm {

/// Owns the player's state, and decides when it may be read and written.
class GameSaver : public Singleton<GameSaver> {
public:
    ObjPlayer& Recoder() { return m_recoder; }

    /// Only the first call does anything.
    void Load();
    /// Stamps the exit time and writes both slots. Does nothing until a load has run to its end, so
    /// that a half-built state never replaces a good save.
    void Save();

private:
    ObjPlayer m_recoder;
    bool m_alreadyLoad = false;
    bool m_canSave = false;
};

}  // namespace dralm

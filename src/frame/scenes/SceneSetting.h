#pragma once

#include "frame/root/Singleton.h"

namespace dralm {

/// Which of the screens before a battle the game shows.
class SceneSetting : public GlimtSingleton<SceneSetting> {
public:
    void Describe(Fields& fields) override;

    bool NeedMainHome() const { return m_needMainHome; }
    bool NeedLevelSys() const { return m_needLevelSys; }

private:
    bool m_needMainHome = false;
    bool m_needLevelSys = false;
};

}  // namespace dralm

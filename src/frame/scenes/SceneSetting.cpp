/*
 * Registers the component and passes both flags to Fields by name.
 */
#include "frame/scenes/SceneSetting.h"

namespace dralm {

DRALM_COMPONENT(SceneSetting);

void SceneSetting::Describe(Fields& fields) {
    fields("m_needMainHome", m_needMainHome);
    fields("m_needLevelSys", m_needLevelSys);
}

}  // namespace dralm

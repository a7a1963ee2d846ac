/*
 * Replaces the whole table of FxPathBase with the battle's one entry.
 */
#include "battle/effects/FxPath.h"

#include "frame/pools/FxPathBase.h"

namespace dralm::FxPath {

void Install() {
    *FxPathBase::m_fxDict = {{Gold, "Effects/Gold"}};
}

}  // namespace dralm::FxPath

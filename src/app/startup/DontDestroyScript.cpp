/*
 * Marks its object, at the first run, to outlast scene loads.
 */
#include "app/startup/DontDestroyScript.h"

namespace dralm {

DRALM_COMPONENT(DontDestroyScript);

void DontDestroyScript::OnFirstRun() {
    Object().KeepAcrossLoads();
}

}  // namespace dralm

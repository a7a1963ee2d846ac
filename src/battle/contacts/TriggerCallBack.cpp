/*
 * Declares the trigger relay as a component; its handlers are inline.
 */
#include "battle/contacts/TriggerCallBack.h"

namespace dralm {

DRALM_COMPONENT(TriggerCallBack);

}  // namespace dralm

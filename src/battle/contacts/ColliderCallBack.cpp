/*
 * Declares the collision relay as a component; its handlers are inline.
 */
#include "battle/contacts/ColliderCallBack.h"

namespace dralm {

DRALM_COMPONENT(ColliderCallBack);

}  // namespace dralm

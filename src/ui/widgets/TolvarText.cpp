#include "ui/widgets/TolvarText.h"

namespace dralm {

DRALM_COMPONENT(TolvarText);

}  // namespace dralm

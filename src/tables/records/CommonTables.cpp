/*
 * Reads the sign-in caption from its label; a missing row and an empty text both give "{0}".
 */
#include "tables/records/CommonTables.h"

namespace dralm {

std::string SignInDayFormat() {
    const COMMON_LABEL_DATA* label = DICT_COMMON_LABEL::Para().Find(SignInDayLabelId);
    if (!label || label->DESCRIPTION.empty()) {
        return "{0}";
    }
    return label->DESCRIPTION;
}

}  // namespace dralm

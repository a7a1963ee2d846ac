/*
 * Sets an item's reference count, naming its asset in the error when the count is negative.
 */
#include "frame/resources/ResourceItem.h"

#include "engine/core/Format.h"

namespace dralm {

void ResourceItem::SetRefCount(int count) {
    m_RefCount = count;
    if (count < 0) {
        Log::Error(Format("refcount < 0{0} ,{1}", count, m_Obj ? m_Obj->Name() : "name is null"));
    }
}

}  // namespace dralm

/*
 * Creates the lasting object for advert screen callbacks on first request and hands the same one
 * to later callers.
 */
#include "services/bridge/BrenvikAdClient.h"

#include "services/utilities/BrenvikSingleGlimtBehaviour.h"

namespace dralm {

DRALM_COMPONENT(BrenvikAdClient);

Ref<BrenvikAdClient> BrenvikAdClient::Instance() {
    static Ref<BrenvikAdClient> instance;
    if (!instance) {
        instance = CreateLasting<BrenvikAdClient>("AdObject");
    }
    return instance;
}

}  // namespace dralm

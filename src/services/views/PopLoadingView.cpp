/*
 * Keeps one loading screen that is opened when none exists, registers itself in OnCreate and is
 * afterwards only switched on and off.
 */
#include "services/views/PopLoadingView.h"

#include "services/views/PublisherPopups.h"

namespace dralm {

DRALM_COMPONENT(PopLoadingView);

void PopLoadingView::Show() {
    if (!instance) {
        PublisherPopups::Open("PopLoadingView");
    }
    instance->Object().SetActive(true);
}

void PopLoadingView::Hide() {
    if (instance) {
        instance->Object().SetActive(false);
    }
}

}  // namespace dralm

#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Covers the screen while a video loads.
class PopLoadingView final : public Component {
public:
    static void Show();
    static void Hide();

private:
    void OnCreate() override { instance = this; }

    static inline Ref<PopLoadingView> instance;
};

}  // namespace dralm

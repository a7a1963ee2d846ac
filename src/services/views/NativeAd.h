#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Marks the place of a native advert on a screen. It is measured once, in pixels from the top
/// left.
class NativeAd final : public Component {
public:
    /// Logs an error when there is none.
    static Ref<NativeAd> Instance();

    void Describe(Fields& fields) override { fields("horizontal", horizontal); }

    void ShowNativeAd();
    float GetWidth() { return Measured().m_width; }
    float GetHeight() { return Measured().m_height; }
    float GetX() { return Measured().m_x; }
    float GetY() { return Measured().m_y; }

private:
    struct Place {
        float m_x = 0;
        float m_y = 0;
        float m_width = 0;
        float m_height = 0;
    };

    void OnCreate() override { s_instance = this; }
    const Place& Measured();

    static inline Ref<NativeAd> s_instance;

    bool horizontal = false;  // keeps the advert between square and 6:5
};

/// Marks a screen whose impressions the publisher could count. Nothing is reported in this game.
class Impression final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    std::string sort;
    std::string position;
};

}  // namespace dralm

/*
 * Reads insets and anchors from content, where the number of items in the node decides which form
 * was written. Insets go left, top, right, bottom, but anchors go left, bottom, right, top, with y
 * growing upwards.
 */
#include "engine/canvas/Area.h"

#include <map>

namespace dralm {

void FieldCodec<Insets>::Read(Insets& value, const DataNode& node, const FieldScope&) {
    if (node.items.size() == 2) {
        const auto both = ReadAs<Vec2>(node);
        // [10, 4] gives 10 at the left and right and 4 at the top and bottom.
        value = {both.x, both.y, both.x, both.y};
    } else {
        const auto each = ReadAs<Vec4>(node);
        value = {each.x, each.y, each.z, each.w};
    }
}

void FieldCodec<Anchor>::Read(Anchor& value, const DataNode& node, const FieldScope&) {
    static const std::map<std::string, Vec4> named{
        {"TopLeft", {0, 1, 0, 1}},     {"Top", {0.5, 1, 0.5, 1}},
        {"TopRight", {1, 1, 1, 1}},    {"Left", {0, 0.5, 0, 0.5}},
        {"Center", Vec4(0.5)},         {"Right", {1, 0.5, 1, 0.5}},
        {"BottomLeft", {0, 0, 0, 0}},  {"Bottom", {0.5, 0, 0.5, 0}},
        {"BottomRight", {1, 0, 1, 0}}, {"Fill", {0, 0, 1, 1}},
        {"FillTop", {0, 1, 1, 1}},     {"FillMiddle", {0, 0.5, 1, 0.5}},
        {"FillBottom", {0, 0, 1, 0}},  {"FillLeft", {0, 0, 0, 1}},
        {"FillRight", {1, 0, 1, 1}},   {"FillCenter", {0.5, 0, 0.5, 1}}};
    if (node.items.size() == 2) {
        // A point is an area without size: [0.5, 1] equals Top.
        value.min = value.max = ReadAs<Vec2>(node);
        return;
    }
    // Checked before the lookup so that an unknown name is reported with its text.
    if (!node.IsList() && !named.contains(node.Text())) {
        node.Fail("there is no anchor \"" + node.Text() + "\"");
    }
    const Vec4 edges = node.IsList() ? ReadAs<Vec4>(node) : named.at(node.Text());
    value.min = {edges.x, edges.y};
    value.max = {edges.z, edges.w};
}

}  // namespace dralm

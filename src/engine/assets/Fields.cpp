/*
 * Turns nodes of a content file into typed values. Fields::Read matches the keys of a map with
 * registered names and passes each node to the codec of its field, which converts the text or
 * fails with the node's place. When a template is copied, CopyFrom takes over the values and Remap
 * then leads the copied references to the new objects; run earlier, its work would be overwritten.
 * Fields holds bare pointers into the described object, so it must not outlive it.
 */
#include "engine/assets/Fields.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace dralm {
namespace {

// Fail does not return, so the dereference is reached only with a value.
template <class T> T Require(std::optional<T> value, const DataNode& node, const char* what) {
    if (!value) {
        node.Fail(Format("\"{0}\" is not {1}", node.Text(), what));
    }
    return *value;
}

template <class Vector> Vector ReadVector(const DataNode& node) {
    if (node.IsScalar()) {
        return Vector(ReadAs<float>(node));
    }
    // List() itself fails for a null or a map, so only the count is left to check.
    if (std::ssize(node.List()) != Vector::length()) {
        node.Fail(Format("expected {0} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = ReadAs<float>(node.items[i]);
    }
    return vector;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // A character that is no hex digit stops the parse early, as the G in "#12G456" does, and the
    // text is rejected. Eight digits at most fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#3D8BFF80" splits into 0x3D8BFF and 0x80, so its alpha is 128 / 255, about 0.5.
    return text.size() == 7 ? Color::FromHex(bits)
                            : Color::FromHex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

}  // namespace

Tracked* CopyMap::Find(Tracked* source) const {
    for (const auto& [original, copy] : m_pairs) {
        if (original == source) {
            return copy;
        }
    }
    return source;
}

void Fields::Add(const char* name, void* value, const Type& type) {
    m_fields.push_back({name, value, &type});
}

// A field that the map does not name keeps its value. When a node fails, the fields read before it
// are already set.
void Fields::Read(const DataNode& map, const FieldScope& scope) const {
    for (const DataNode& node : map.Map()) {
        const auto field = std::ranges::find_if(
            m_fields, [&](const Field& each) { return node.key == each.name; });
        if (field == m_fields.end()) {
            std::vector<std::string> known;
            for (const Field& each : m_fields) {
                known.emplace_back(each.name);
            }
            node.Fail(Format("unknown field \"{0}\" (known: {1})", node.key, Join(known, ", ")));
        }
        field->type->read(field->value, node, scope);
    }
}

// Pairs fields by position, not by name, and casts through void pointers: both objects must
// declare the same types in the same order. A shorter source makes at() throw.
void Fields::CopyFrom(const Fields& source) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].type->assign(m_fields[i].value, source.m_fields.at(i).value);
    }
}

void Fields::Remap(const CopyMap& map) const {
    for (const Field& field : m_fields) {
        field.type->remap(field.value, map);
    }
}

std::int32_t detail::ReadEnum(const EnumNames& names, const DataNode& node) {
    if (const auto value = names.ValueOf(node.Text())) {
        return *value;
    }
    std::vector<std::string> known;
    for (const EnumNames::Entry& entry : names.Entries()) {
        known.push_back(entry.name);
    }
    node.Fail(Format("\"{0}\" is not one of {1}", node.Text(), Join(known, ", ")));
}

void FieldCodec<bool>::Read(bool& value, const DataNode& node, const FieldScope&) {
    if (node.Text() != "true" && node.Text() != "false") {
        node.Fail("expected true or false");
    }
    value = node.Text() == "true";
}

void FieldCodec<int>::Read(int& value, const DataNode& node, const FieldScope&) {
    value = Require(ParseInt(node.Text()), node, "a whole number");
}

void FieldCodec<float>::Read(float& value, const DataNode& node, const FieldScope&) {
    value = Require(ParseFloat(node.Text()), node, "a number");
}

void FieldCodec<double>::Read(double& value, const DataNode& node, const FieldScope&) {
    value = Require(ParseDouble(node.Text()), node, "a number");
}

void FieldCodec<std::string>::Read(std::string& value, const DataNode& node, const FieldScope&) {
    value = node.Text();
}

void FieldCodec<Vec2>::Read(Vec2& value, const DataNode& node, const FieldScope&) {
    value = ReadVector<Vec2>(node);
}

void FieldCodec<Vec3>::Read(Vec3& value, const DataNode& node, const FieldScope&) {
    value = ReadVector<Vec3>(node);
}

void FieldCodec<Vec4>::Read(Vec4& value, const DataNode& node, const FieldScope&) {
    value = ReadVector<Vec4>(node);
}

// A single number is taken for all three angles: 90 reads as (90, 90, 90).
void FieldCodec<Quat>::Read(Quat& value, const DataNode& node, const FieldScope&) {
    value = FromEuler(ReadVector<Vec3>(node));
}

void FieldCodec<Color>::Read(Color& value, const DataNode& node, const FieldScope&) {
    // Unquoted, a # after a space starts a YAML comment, and the colour would be lost.
    value = Require(ParseColor(node.Text()), node, "a colour such as \"#3D8BFF\", in quotes");
}

// Copies the whole subtree with its file and lines, so a later Fail still names the original
// place.
void FieldCodec<DataNode>::Read(DataNode& value, const DataNode& node, const FieldScope&) {
    value = node;
}

}  // namespace dralm

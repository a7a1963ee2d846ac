// The fields that content files set. A class declares them once, in Describe, and that declaration
// drives loading, checking and copying from a template.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace dralm {

class SceneObject;
template <class Key, class Value> class OrderedMap;

/// Where a field is being read: references are looked up from this object, if there is one.
struct FieldScope {
    SceneObject* object = nullptr;
};

/// While a template is copied, leads from its objects and components to their copies.
class CopyMap {
public:
    void Add(const Tracked* source, Tracked* copy) { m_pairs.emplace_back(source, copy); }
    /// Anything outside the template stands for itself.
    Tracked* Find(Tracked* source) const;

private:
    std::vector<std::pair<const Tracked*, Tracked*>> m_pairs;
};

/// How a type is read: `static void Read(T&, const DataNode&, const FieldScope&)`. A type that
/// holds references also has `static void Remap(T&, const CopyMap&)`. Specialise it for new types.
template <class T> struct FieldCodec;

template <class T> void ReadField(T& value, const DataNode& node, const FieldScope& scope = {}) {
    FieldCodec<T>::Read(value, node, scope);
}

template <class T> T ReadAs(const DataNode& node, const FieldScope& scope = {}) {
    T value{};
    ReadField(value, node, scope);
    return value;
}

template <class T> void RemapField(T& value, const CopyMap& map) {
    if constexpr (requires { FieldCodec<T>::Remap(value, map); }) {
        FieldCodec<T>::Remap(value, map);
    }
}

/// Collects the fields of one component, asset or record: `fields("m_price", m_price);`
class Fields {
public:
    template <class T> void operator()(const char* name, T& value) {
        static constexpr Type type{
            [](void* target, const DataNode& node, const FieldScope& scope) {
                ReadField(*static_cast<T*>(target), node, scope);
            },
            [](void* target, const void* source) {
                *static_cast<T*>(target) = *static_cast<const T*>(source);
            },
            [](void* target, const CopyMap& map) { RemapField(*static_cast<T*>(target), map); }};
        Add(name, &value, type);
    }

    /// Sets the fields that the map names; a name that is not a field is a content error.
    void Read(const DataNode& map, const FieldScope& scope) const;
    /// Takes the values of another object of the same class.
    void CopyFrom(const Fields& source) const;
    void Remap(const CopyMap& map) const;

private:
    struct Type {
        void (*read)(void*, const DataNode&, const FieldScope&);
        void (*assign)(void*, const void*);
        void (*remap)(void*, const CopyMap&);
    };
    struct Field {
        const char* name;
        void* value;
        const Type* type;
    };

    void Add(const char* name, void* value, const Type& type);

    std::vector<Field> m_fields;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <Described T> Fields FieldsOf(T& value) {
    Fields fields;
    value.Describe(fields);
    return fields;
}

#define DRALM_FIELD_TYPE(Type)                                                                     \
    template <> struct FieldCodec<Type> {                                                          \
        static void Read(Type& value, const DataNode& node, const FieldScope& scope);              \
    }

DRALM_FIELD_TYPE(bool);
DRALM_FIELD_TYPE(int);
DRALM_FIELD_TYPE(float);
DRALM_FIELD_TYPE(double);
DRALM_FIELD_TYPE(std::string);
DRALM_FIELD_TYPE(Vec2);      // [x, y], or one number for both
DRALM_FIELD_TYPE(Vec3);      // [x, y, z], or one number for all
DRALM_FIELD_TYPE(Vec4);      // likewise
DRALM_FIELD_TYPE(Quat);      // [pitch, yaw, roll] in degrees
DRALM_FIELD_TYPE(Color);     // "#RRGGBB" or "#RRGGBBAA"
DRALM_FIELD_TYPE(DataNode);  // as written

namespace detail {
std::int32_t ReadEnum(const EnumNames& names, const DataNode& node);
/// The first of the named object and its components that `accepts`; null for an empty node.
Tracked* ResolveReference(const DataNode& node, const FieldScope& scope, bool (*accepts)(Tracked*),
                          const std::type_info& type);
}  // namespace detail

template <NamedEnum E> struct FieldCodec<E> {
    static void Read(E& value, const DataNode& node, const FieldScope&) {
        value = static_cast<E>(detail::ReadEnum(NamesOf(value), node));
    }
};

/// A record: any struct with a Describe.
template <Described T> struct FieldCodec<T> {
    static void Read(T& value, const DataNode& node, const FieldScope& scope) {
        FieldsOf(value).Read(node, scope);
    }
    static void Remap(T& value, const CopyMap& map) { FieldsOf(value).Remap(map); }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& values, const DataNode& node, const FieldScope& scope) {
        values.clear();
        for (const DataNode& item : node.List()) {
            values.push_back(ReadAs<T>(item, scope));
        }
    }
    static void Remap(std::vector<T>& values, const CopyMap& map) {
        for (T& value : values) {
            RemapField(value, map);
        }
    }
};

template <class T> struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, const FieldScope& scope) {
        value = node.IsNull() ? std::nullopt : std::optional(ReadAs<T>(node, scope));
    }
    static void Remap(std::optional<T>& value, const CopyMap& map) {
        if (value) {
            RemapField(*value, map);
        }
    }
};

template <class T> struct FieldCodec<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;
    static void Read(Map& values, const DataNode& node, const FieldScope& scope) {
        values.Clear();
        for (const DataNode& item : node.Map()) {
            values.Add(item.key, ReadAs<T>(item, scope));
        }
    }
    static void Remap(Map& values, const CopyMap& map) {
        for (auto& entry : values) {
            RemapField(entry.second, map);
        }
    }
};

/// An asset, written as its path.
template <std::derived_from<Asset> T> struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const DataNode& node, const FieldScope&) {
        value = node.Text().empty() ? nullptr : Resources::Load<T>(node.Text());
        if (!value && !node.Text().empty()) {
            node.Fail("there is no " + TypeName(typeid(T)) + " \"" + node.Text() + "\"");
        }
    }
};

/// An object or one of its components, written as "." (this object), ".." (its parent), a name or
/// a path of names (the nearest match: below this object first, then below each of its parents),
/// or "@" and the path of a template.
template <class T> struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, const FieldScope& scope) {
        const auto accepts = [](Tracked* target) { return dynamic_cast<T*>(target) != nullptr; };
        value = static_cast<T*>(detail::ResolveReference(node, scope, accepts, typeid(T)));
    }
    static void Remap(Ref<T>& value, const CopyMap& map) {
        value = static_cast<T*>(map.Find(value.Get()));
    }
};

}  // namespace dralm

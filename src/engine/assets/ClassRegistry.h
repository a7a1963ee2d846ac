#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/DataNode.h"
#include "engine/core/Ref.h"

namespace dralm {

/// The classes below Base that content may name. Each registers itself in its own source file.
template <class Base> class ClassRegistry {
public:
    using Factory = std::unique_ptr<Base> (*)();

    static bool Add(const std::type_info& type, Factory factory) {
        return Factories().emplace(TypeName(type), factory).second;
    }

    /// Fails at `place` when there is no such class.
    static Factory Find(const std::string& name, const DataNode& place) {
        const auto found = Factories().find(name);
        if (found == Factories().end()) {
            place.Fail("there is no " + TypeName(typeid(Base)) + " class \"" + name + "\"");
        }
        return found->second;
    }

private:
    static std::map<std::string, Factory>& Factories() {
        static std::map<std::string, Factory> factories;
        return factories;
    }
};

}  // namespace dralm

// Scenes and templates as people write them, and their expansion into plain objects.
// docs/content.md describes the form.
#pragma once

#include <string>

#include "engine/assets/DataNode.h"
#include "engine/core/Callback.h"

namespace dralm::SceneSource {

/// Gives the source of the template at a path, or null.
using TemplateLookup = Callback<const DataNode*(const std::string& path)>;

/// Replaces the parameters of the source at `path` by the given values or their defaults.
DataNode WithArguments(DataNode source, const DataNode& path, const DataNode& given);

DataNode ExpandScene(const DataNode& scene, const TemplateLookup& lookup);

/// Expands a template with the defaults of its parameters.
DataNode ExpandTemplate(const std::string& path, const TemplateLookup& lookup);

/// True for a template with a parameter that has no default: it exists only inside its instances.
bool NeedsArguments(const DataNode& source);

}  // namespace dralm::SceneSource

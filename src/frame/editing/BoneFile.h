// The XML files that hold the bone offsets of a family of models. See docs/model-tools.md.
#pragma once

#include "engine/core/Callback.h"
#include "frame/editing/BoneData.h"

namespace dralm::BoneFile {

/// The folder of the project's text assets, with which the bone tool's model paths begin.
const std::string& ResourcesFolder();
void SetResourcesFolder(std::string folder);

/// "Pets/cat_bone" for "Pets/cat_01". Throws for a path without "_".
std::string NameOf(const std::string& modelPath);
/// The same without the resources folder: the path of the text asset.
std::string ResourceNameOf(const std::string& modelPath);

std::string Write(const std::string& modelName, const BoneList& bones);

/// Stores the entries of that text asset in `bones`, but for those whose bone the model lacks,
/// which are logged through `log`. False when there is no such asset. Throws for a malformed one,
/// and what was stored up to the fault stays.
bool Import(const std::string& resourceName, SceneObject& model, BoneList& bones,
            void (*log)(const std::string&));

/// Puts a file that was just saved in the place of its baked copy, as the next build would.
void Rebake(const std::string& resourceName, std::string_view text);

}  // namespace dralm::BoneFile

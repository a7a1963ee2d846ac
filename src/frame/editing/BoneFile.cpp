/*
 * Turns bone lists into XML text and back, and derives the names of the files from model paths.
 * Write and ReadBone share the Elements and Axes tables, so that what one puts out the other can
 * read. Import merges a text asset into the caller's list, while Rebake replaces the baked copy
 * after a save. The resources folder is shared state that ResourceNameOf reads at each call, so it
 * has to be set before names are derived.
 */
#include "frame/editing/BoneFile.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/platform/App.h"
#include "frame/resources/ResLoader.h"
#include "frame/utilities/TransformHelper.h"

namespace dralm::BoneFile {
namespace {

struct Project {
    // Held without a closing slash, because ResourceNameOf adds one before it cuts the folder off.
    std::string resourcesFolder = "content/texts";
};

PerRun<Project> g_project;

// An XML element and the three fields behind it; values[i] belongs to the attribute Axes[i].
struct Element {
    const char* name;
    std::array<float BoneData::*, 3> values;
};

constexpr Element Elements[] = {
    {"Position", {&BoneData::position_x, &BoneData::position_y, &BoneData::position_z}},
    {"Rotation", {&BoneData::rotation_x, &BoneData::rotation_y, &BoneData::rotation_z}},
    {"Scale", {&BoneData::scale_x, &BoneData::scale_y, &BoneData::scale_z}},
};
constexpr std::array<const char*, 3> Axes = {"X", "Y", "Z"};

void Require(bool holds, const std::string& rule) {
    if (!holds) {
        throw std::runtime_error("malformed bone file: " + rule);
    }
}

void RequireElement(const pugi::xml_node& node) {
    Require(node.type() == pugi::node_element, "the model and its bones may hold only elements");
}

BoneData ReadBone(const pugi::xml_node& node) {
    // The member defaults would give a scale of 1. Here a bone without a Scale element reads as
    // scale 0 and so shrinks to nothing, which is why a file should carry all three elements, as
    // Write puts them out.
    BoneData bone{.scale_x = 0, .scale_y = 0, .scale_z = 0};  // all that is left out is zero
    for (const pugi::xml_node& child : node) {
        RequireElement(child);
        const Element* element =
            std::ranges::find(Elements, std::string_view(child.name()), &Element::name);
        // Unknown elements are passed over. If a known one is repeated, the later values win.
        if (element == std::end(Elements)) {
            continue;
        }
        for (std::size_t i = 0; i < Axes.size(); ++i) {
            // In pugixml a missing attribute has an empty value, so it goes through the same check
            // as a malformed number.
            const std::optional<float> value = ParseFloat(child.attribute(Axes[i]).value());
            Require(value.has_value(), Format("{0} needs a number {1}", element->name, Axes[i]));
            bone.*element->values[i] = *value;
        }
    }
    return bone;
}

}  // namespace

const std::string& ResourcesFolder() {
    return g_project->resourcesFolder;
}

void SetResourcesFolder(std::string folder) {
    g_project->resourcesFolder = std::move(folder);
}

std::string NameOf(const std::string& modelPath) {
    // Only the last "_" counts: "Pets/black_cat_01" gives "Pets/black_cat_bone". Models that
    // differ only after it, such as cat_01 and cat_02, share one file.
    const std::size_t end = modelPath.rfind('_');
    if (end == modelPath.npos) {
        throw std::invalid_argument("the model path \"" + modelPath + "\" has no \"_\"");
    }
    return modelPath.substr(0, end) + "_bone";
}

std::string ResourceNameOf(const std::string& modelPath) {
    return NameOf(ReplaceAll(modelPath, ResourcesFolder() + "/", ""));
}

std::string Write(const std::string& modelName, const BoneList& bones) {
    pugi::xml_document document;
    // The declaration that pugixml adds by itself would not name the encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node model = document.append_child("Model");
    model.append_attribute("Name") = modelName.c_str();
    for (const auto& [name, bone] : bones) {
        pugi::xml_node node = model.append_child("Bone");
        node.append_attribute("Name") = name.c_str();
        for (const Element& element : Elements) {
            pugi::xml_node child = node.append_child(element.name);
            for (std::size_t i = 0; i < Axes.size(); ++i) {
                // The temporary text may go at the end of the line, since pugixml copies attribute
                // values.
                child.append_attribute(Axes[i]) = ToText(bone.*element.values[i]).c_str();
            }
        }
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

bool Import(const std::string& resourceName, SceneObject& model, BoneList& bones,
            void (*log)(const std::string&)) {
    const auto asset = ResLoader::Load<TextAsset>(resourceName);
    if (!asset) {
        return false;
    }
    pugi::xml_document document;
    // By default pugixml drops comments and processing instructions. These flags keep them in the
    // tree, where RequireElement refuses them inside Model and its bones.
    const pugi::xml_parse_result parsed =
        document.load_buffer(asset->bytes.data(), asset->bytes.size(),
                             pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    Require(parsed, parsed.description());
    // Tests whether there is such a node, not whether it has children: a Model without bones is
    // accepted and adds nothing.
    Require(!document.child("Model").empty(), "the root must be Model");
    for (const pugi::xml_node& node : document.child("Model")) {
        RequireElement(node);
        const std::string name = node.attribute("Name").value();
        if (TransformHelper::FindChildWithName(&model.GetTransform(), name)) {
            // The right side is evaluated first, so a bone that fails to read neither creates an
            // entry nor changes an existing one.
            bones[name] = ReadBone(node);
        } else {
            log(Format("bone is not found! {0} {1}", resourceName, name));
        }
    }
    return true;
}

void Rebake(const std::string& resourceName, std::string_view text) {
    // The loaded asset holds the old text, so it is released before its file is replaced.
    if (const auto stale = Resources::Load<TextAsset>(resourceName)) {
        Resources::Unload(*stale);
    }
    Files::Replace(Format("{0}/{1}{2}", App::AssetFolder(), resourceName, TextAsset::Extension),
                   text);
}

}  // namespace dralm::BoneFile

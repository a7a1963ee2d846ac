/*
 * Expands nested DataNode trees from the inside out. Expand takes "template" and "with" out of an
 * object, ExpandInstance fetches that template, fills in its parameters and expands it, and Apply
 * then lays the object's own entries over the result, so the outer level wins. The looked-up
 * sources are only read, as the work is done on copies. Errors are raised on the node that caused
 * them.
 */
#include "engine/scene/SceneSource.h"

#include "engine/core/Format.h"

namespace dralm::SceneSource {
namespace {

// Stops templates that contain themselves. Depth starts at 0, so 25 nested levels pass and the
// next one fails; instances side by side do not add up.
constexpr int DeepestTemplate = 24;

DataNode Expand(DataNode object, const TemplateLookup& lookup, int depth);

const DataNode& Argument(const DataNode& arguments, const std::string& name, const DataNode& use) {
    const DataNode* argument = arguments.Find(name);
    if (!argument) {
        use.Fail(Format("there is no parameter \"{0}\"", name));
    }
    return *argument;
}

/// "$name" stands for a whole value of any kind, "$(name)" for a piece of text.
void Substitute(DataNode& node, const DataNode& arguments) {
    // Items come before the node's own text, so a value put in below is not searched for
    // parameters again.
    for (DataNode& item : node.items) {
        Substitute(item, arguments);
    }
    std::string& text = node.scalar;
    // A lone "$" stays plain text.
    if (text.size() > 1 && text[0] == '$' && text[1] != '(') {
        DataNode value = Argument(arguments, text.substr(1), node);
        // The copy carries the parameter's name as its key; the node must keep the key it has in
        // its own map.
        value.key = node.key;
        node = std::move(value);
        return;
    }
    // With n = "12", "door_$(n)_a" has `at` 5 and `close` 8, so four characters are replaced and
    // the text becomes "door_12_a".
    for (std::size_t at = text.find("$("); at != text.npos; at = text.find("$(", at)) {
        const std::size_t close = text.find(')', at);
        if (close == text.npos) {
            node.Fail("\"$(\" is never closed");
        }
        const std::string& value =
            Argument(arguments, text.substr(at + 2, close - at - 2), node).Text();
        text.replace(at, close - at + 1, value);
        // Skips the inserted text, so a "$(" inside a value is left alone and cannot cause an
        // endless loop.
        at += value.size();
    }
}

/// Maps are merged entry by entry; anything else is replaced.
void Merge(DataNode& base, const DataNode& changes) {
    for (const DataNode& change : changes.Map()) {
        DataNode* existing = base.Find(change.key);
        // Lists are replaced whole, which is why Apply takes "children" out before merging.
        if (existing && existing->IsMap() && change.IsMap()) {
            Merge(*existing, change);
        } else {
            base.Set(change.key, change);
        }
    }
}

// Each name in the path may lie at any depth below the one before, and the nearest match is taken
// without trying others. The error therefore names only the rest of the path: "Hand" if "Arm" was
// found for "Arm/Hand".
DataNode& FindBelow(DataNode& root, const std::string& path, const DataNode& place) {
    const std::size_t slash = path.find('/');
    std::vector<DataNode*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        DataNode* children = queue[i]->Find("children");
        for (std::size_t j = 0; children && j < children->items.size(); ++j) {
            DataNode& child = children->items[j];
            const DataNode* name = child.Find("name");
            if (name && name->Text() == path.substr(0, slash)) {
                return slash == path.npos ? child : FindBelow(child, path.substr(slash + 1), place);
            }
            queue.push_back(&child);
        }
    }
    place.Fail(Format("there is no object \"{0}\" to override", path));
}

/// Applies what an instance lists to an object that is expanded already.
void Apply(DataNode& object, DataNode changes, const TemplateLookup& lookup, int depth) {
    // Both are taken out first, or Merge would replace the template's children and leave
    // "override" behind as a field.
    const DataNode children = changes.Take("children");
    const DataNode overrides = changes.Take("override");
    Merge(object, changes);
    for (const DataNode& child : children.List()) {
        DataNode* list = object.Find("children");
        if (!list) {
            list = &object.Set("children", {});
            list->kind = DataNode::Kind::List;
        }
        list->items.push_back(Expand(child, lookup, depth));
    }
    // Overrides come after the new children, so they can reach those too. An override may itself
    // list children and further overrides, with paths that start at the object it found.
    for (const DataNode& override : overrides.Map()) {
        Apply(FindBelow(object, override.key, override), override, lookup, depth);
    }
}

DataNode ExpandInstance(const DataNode& path, const DataNode& given, const TemplateLookup& lookup,
                        int depth) {
    const DataNode* found = lookup(path.Text());
    if (!found) {
        path.Fail(Format("there is no template \"{0}\"", path.Text()));
    }
    if (depth > DeepestTemplate) {
        path.Fail(Format("the template \"{0}\" contains itself", path.Text()));
    }
    DataNode source = WithArguments(*found, path, given);
    if (!source.Find("name")) {
        // "Props/Crate" gives "Crate"; without a slash rfind gives npos, which wraps to 0 when 1
        // is added, so the whole path is the name. As it is set before the expansion, it also
        // covers the name of a template used inside this one.
        source.Set("name", DataNode::FromText(path.Text().substr(path.Text().rfind('/') + 1)));
    }
    return Expand(std::move(source), lookup, depth + 1);
}

DataNode Expand(DataNode object, const TemplateLookup& lookup, int depth) {
    DataNode result;
    if (const DataNode path = object.Take("template"); !path.IsNull()) {
        result = ExpandInstance(path, object.Take("with"), lookup, depth);
    }
    // Positions point to the place of use, not into the template.
    result.file = object.file;
    result.line = object.line;
    Apply(result, std::move(object), lookup, depth);
    return result;
}

}  // namespace

DataNode WithArguments(DataNode source, const DataNode& path, const DataNode& given) {
    DataNode arguments = source.Take("params");
    for (const DataNode& argument : given.Map()) {
        // Called for its check alone: an argument the template does not declare is an error.
        Argument(arguments, argument.key, argument);
        arguments.Set(argument.key, argument);
    }
    for (const DataNode& argument : arguments.Map()) {
        // A null default marks a required parameter, so a null argument counts as missing too.
        if (argument.IsNull()) {
            path.Fail(Format("the template \"{0}\" needs \"{1}\"", path.Text(), argument.key));
        }
    }
    // Runs before any nested template is expanded, so a template can hand its own parameters on
    // through "with".
    Substitute(source, arguments);
    return source;
}

DataNode ExpandScene(const DataNode& scene, const TemplateLookup& lookup) {
    DataNode result = scene;
    // The result is dropped; the call is there to check the entry.
    scene.At("objects").List();
    for (DataNode& entry : result.items) {
        if (entry.key != "objects") {
            entry.Fail(Format("a scene has no \"{0}\"", entry.key));
        }
        for (DataNode& object : entry.items) {
            object = Expand(object, lookup, 0);
        }
    }
    return result;
}

DataNode ExpandTemplate(const std::string& path, const TemplateLookup& lookup) {
    // The path is wrapped in a node because errors are raised on one.
    return ExpandInstance(DataNode::FromText(path), {}, lookup, 0);
}

bool NeedsArguments(const DataNode& source) {
    const DataNode* parameters = source.Find("params");
    return parameters && std::ranges::any_of(parameters->Map(), &DataNode::IsNull);
}

}  // namespace dralm::SceneSource

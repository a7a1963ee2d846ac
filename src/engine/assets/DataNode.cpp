#include "engine/assets/DataNode.h"

#include <algorithm>
#include <utility>
#include <yaml-cpp/yaml.h>

#include "engine/core/Binary.h"

namespace dralm {
namespace {

using FileName = std::shared_ptr<const std::string>;

constexpr int DeepestNesting = 200;

DataNode Convert(const YAML::Node& source, const FileName& file, int depth) {
    DataNode node;
    node.file = file;
    node.line = source.Mark().line + 1;
    if (depth > DeepestNesting) {
        node.Fail("nested too deeply");
    }
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.scalar = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source) {
            node.items.push_back(Convert(item, file, depth + 1));
        }
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode value = Convert(entry.second, file, depth + 1);
            value.key = entry.first.Scalar();
            value.line = entry.first.Mark().line + 1;
            if (node.Find(value.key)) {
                value.Fail("\"" + value.key + "\" is given twice");
            }
            node.items.push_back(std::move(value));
        }
    }
    return node;
}

void Write(const DataNode& node, BinaryWriter& writer) {
    writer.Write(node.kind);
    writer.WriteText(node.key);
    if (node.IsScalar()) {
        writer.WriteText(node.scalar);
        return;
    }
    writer.Write(static_cast<std::uint32_t>(node.items.size()));
    for (const DataNode& item : node.items) {
        Write(item, writer);
    }
}

DataNode Read(BinaryReader& reader, const FileName& file, int depth) {
    DataNode node;
    node.file = file;
    node.kind = reader.Read<DataNode::Kind>();
    if (node.kind > DataNode::Kind::Map || depth > DeepestNesting) {
        node.Fail("damaged data");
    }
    node.key = reader.ReadText();
    if (node.IsScalar()) {
        node.scalar = reader.ReadText();
        return node;
    }
    for (auto count = reader.Read<std::uint32_t>(); count > 0; --count) {
        node.items.push_back(Read(reader, file, depth + 1));
    }
    return node;
}

}  // namespace

ContentError::ContentError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + reason) {}

DataNode DataNode::FromYaml(const std::string& text, const std::string& fileName) {
    try {
        return Convert(YAML::Load(text), std::make_shared<const std::string>(fileName), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fileName, error.mark.line + 1, error.msg);
    }
}

DataNode DataNode::FromBytes(std::string_view bytes, const std::string& fileName) {
    BinaryReader reader(bytes);
    return Read(reader, std::make_shared<const std::string>(fileName), 0);
}

DataNode DataNode::FromText(std::string text) {
    DataNode node;
    node.kind = Kind::Scalar;
    node.scalar = std::move(text);
    return node;
}

std::string DataNode::ToBytes() const {
    BinaryWriter writer;
    Write(*this, writer);
    return writer.Bytes();
}

const std::string& DataNode::Text() const {
    if (!IsScalar() && !IsNull()) {
        Fail("expected a single value");
    }
    return scalar;
}

const std::vector<DataNode>& DataNode::List() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return items;
}

const std::vector<DataNode>& DataNode::Map() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected names with values");
    }
    return items;
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(Map(), name, &DataNode::key);
    return found == items.end() ? nullptr : &*found;
}

DataNode* DataNode::Find(std::string_view name) {
    return const_cast<DataNode*>(std::as_const(*this).Find(name));
}

const DataNode& DataNode::At(std::string_view name) const {
    const DataNode* found = Find(name);
    if (!found) {
        Fail("\"" + std::string(name) + "\" is missing");
    }
    return *found;
}

DataNode& DataNode::Set(const std::string& name, DataNode value) {
    value.key = name;
    if (DataNode* found = Find(name)) {
        return *found = std::move(value);
    }
    kind = Kind::Map;
    return items.emplace_back(std::move(value));
}

DataNode DataNode::Take(std::string_view name) {
    DataNode* found = Find(name);
    if (!found) {
        return {};
    }
    DataNode taken = std::move(*found);
    items.erase(items.begin() + (found - items.data()));
    return taken;
}

void DataNode::Fail(const std::string& reason) const {
    throw ContentError(file ? *file : "(code)", line, reason);
}

}  // namespace dralm

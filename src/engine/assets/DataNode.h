#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dralm {

/// A fault in a content file. Its message reads "file:line: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, int line, const std::string& reason);
};

/// A value of a content file (nothing, a scalar, a list or a map) that knows where it was written.
struct DataNode {
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string scalar;
    std::vector<DataNode> items;  // of a list or a map, in the order written
    std::string key;              // under which this value stands in its map
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Parses YAML; `fileName` is for error messages. The game itself reads only the baked form.
    static DataNode FromYaml(const std::string& text, const std::string& fileName);
    static DataNode FromBytes(std::string_view bytes, const std::string& fileName);
    static DataNode FromText(std::string text);
    std::string ToBytes() const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Each of these fails when the value is of another kind; nothing counts as empty.
    const std::string& Text() const;
    const std::vector<DataNode>& List() const;
    const std::vector<DataNode>& Map() const;

    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);
    /// Fails when the key is missing.
    const DataNode& At(std::string_view name) const;
    /// Replaces or appends an entry, making this a map.
    DataNode& Set(const std::string& name, DataNode value);
    /// Removes an entry and returns it; nothing when there is none.
    DataNode Take(std::string_view name);

    /// Throws a ContentError for this place.
    [[noreturn]] void Fail(const std::string& reason) const;
};

/// Runs the action; an exception that names no place of its own becomes a ContentError at `place`.
template <class Action> void BlameOn(const DataNode& place, Action&& action) {
    try {
        action();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
}

}  // namespace dralm

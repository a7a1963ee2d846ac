// What the steps of the bake share: the sources, the output folder and the list of errors.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/core/Callback.h"

namespace dralm::bake {

/// One file below content/.
struct Source {
    std::string file;  // as messages name it: "content/scenes/Home.yaml"
    std::string path;  // below its folder and without the extension: "Home"
    std::string location;

    std::string Read() const;
    DataNode Yaml() const { return DataNode::FromYaml(Read(), file); }
};

class Bake {
public:
    Bake(std::string contentFolder, std::string outputFolder);

    /// The files of that extension in a folder of content/ and its sub-folders, sorted.
    std::vector<Source> Sources(const std::string& folder, std::string_view extension) const;

    /// Calls `step` for each such file. What it throws is reported, and the next file follows.
    void ForEach(const std::string& folder, std::string_view extension,
                 const Callback<void(const Source&)>& step);

    /// Writes a file below the output folder. Writing one twice is an error.
    void Write(const std::string& file, std::string_view bytes);

    /// For slow steps: what `make` gave for the same `input` in an earlier bake, or else its
    /// result. The input must hold everything that the result depends on.
    std::string Cached(std::string_view input, const Callback<std::string()>& make) const;

    void Report(const std::string& error);
    bool Failed() const { return !m_errors.empty(); }

    /// Deletes what an earlier bake wrote and this one did not.
    void RemoveLeftovers() const;

private:
    std::string m_contentFolder;
    std::string m_outputFolder;
    std::set<std::string> m_written;
    std::set<std::string> m_errors;
};

/// Each stage has an engine of its own, which loads what the stages before it wrote.
enum class Stage { Write, Atlas, Pack, Check };

using Step = void (*)(Bake&);
std::vector<Step>& Steps(Stage stage);

}  // namespace dralm::bake

#define DRALM_BAKE_STEP(stage, function)                                                           \
    [[maybe_unused]] static const auto g_registered##function =                                    \
        ::dralm::bake::Steps(::dralm::bake::Stage::stage).emplace_back(&function)

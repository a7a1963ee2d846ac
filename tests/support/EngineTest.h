#pragma once

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace dralm {

/// A running engine without a window, on the baked assets and a fresh data folder, at 60 frames a
/// second from 2030-03-04 10:00:00. The test fails on any logged error that it did not expect.
class EngineTest : public testing::Test, public Tracked {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Shuts the engine down and starts another with the current `options`, on the same data.
    void Restart();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const Callback<bool()>& condition, double seconds = 10);

    /// Adds a scene from the YAML list of its objects. Its creation hooks have run on return.
    Scene& AddScene(const std::string& objects, const std::string& name = "Test");
    /// The first object of that name, shown or hidden. Throws when there is none.
    static SceneObject& Object(std::string_view name);

    // These add or replace an asset for this test only.
    void WriteAsset(const std::string& file, std::string_view bytes);
    void WriteScene(const std::string& name, const std::string& objects);
    void WriteTemplate(const std::string& path, const std::string& yaml);
    void WriteData(const std::string& path, const std::string& yaml);
    void RemoveAsset(const std::string& file);

    /// Errors that contain the text are allowed, and at least one must come before the test ends.
    void ExpectError(const std::string& text) { m_expected.push_back(text); }
    /// How many entries of any kind contained the text so far.
    int CountLogged(std::string_view text) const;

    /// Deleted after the test.
    const std::string& TempFolder() const { return m_folder; }

    EngineOptions options;
    std::optional<Engine> engine;

private:
    DataNode ExpandScene(const std::string& objects, const std::string& name) const;
    const DataNode* FindTemplate(const std::string& path) const;
    std::string OwnAssetPath(const std::string& file);

    std::string m_folder;
    std::vector<std::string> m_entries;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_expected;
    mutable std::map<std::string, DataNode> m_templates;
};

}  // namespace dralm

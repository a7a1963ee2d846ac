/*
 * Runs an engine in a temporary folder and judges its log at the end. The constructor sets the
 * options and starts the engine, the Run methods advance it by fixed frames, and the destructor
 * compares logged errors with expected ones. The Write methods expand YAML and store the result
 * among the assets, which are shared with other tests until the first change. Templates have to be
 * written before the scenes that use them, since a scene is expanded at the moment it is written.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "app/Launch.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneSource.h"
#include "engine/scene/World.h"

namespace dralm {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != text.npos;
}

}  // namespace

EngineTest::EngineTest() : m_folder(fs::temp_directory_path() / "dralm-test-XXXXXX") {
    // mkdtemp replaces the X's within the string itself, so m_folder holds the real name from here
    // on.
    if (!mkdtemp(m_folder.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    Log::SetEcho(false);
    // Listening starts before the first engine does, so that errors during its start are recorded
    // too.
    Log::Written().Add(this, [this](const std::string& message, const std::string&, LogKind kind) {
        m_entries.push_back(message);
        if (IsFault(message, kind)) {
            m_errors.push_back(message);
        }
    });

    // The assets are reached through a link, which a test that changes one turns into a folder.
    options.environment = Environment::OfDesktop("dralm");
    fs::create_directory_symlink(options.environment.assetFolder, m_folder + "/assets");
    options.environment.assetFolder = m_folder + "/assets";
    options.environment.dataFolder = m_folder + "/data";
    options.environment.language = DeviceLanguage::English;
    options.wallClock = DateTime(2030, 3, 4, 10);
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors during its shutdown are still judged and nothing uses
    // the folder when it is removed.
    engine.reset();
    for (const std::string& error : m_errors) {
        EXPECT_TRUE(
            std::ranges::any_of(m_expected, [&](auto& text) { return Contains(error, text); }))
            << "unexpected error: " << error;
    }
    for (const std::string& text : m_expected) {
        EXPECT_TRUE(
            std::ranges::any_of(m_errors, [&](auto& error) { return Contains(error, text); }))
            << "this error never came: " << text;
    }
    // If the assets are still a link, only the link is deleted and not the folder behind it.
    fs::remove_all(m_folder);
}

void EngineTest::Restart() {
    // The old engine must be gone before the next one opens the same data folder.
    engine.reset();
    engine.emplace(options);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine->RunFrame(FrameTime);
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / FrameTime));
}

// The condition is tested before each frame and once more at the end, so one that already holds
// costs no frame, and it should have no side effects. Ten seconds allow at most 600 frames.
bool EngineTest::RunUntil(const Callback<bool()>& condition, double seconds) {
    for (int left = RoundToInt(seconds / FrameTime); left > 0 && !condition(); --left) {
        RunFrames();
    }
    return condition();
}

Scene& EngineTest::AddScene(const std::string& objects, const std::string& name) {
    return World::Current().AddScene(name, ExpandScene(objects, name));
}

SceneObject& EngineTest::Object(std::string_view name) {
    for (SceneObject* object : Scenes::Objects(true)) {
        if (object->Name() == name) {
            return *object;
        }
    }
    throw std::runtime_error("there is no object " + std::string(name));
}

void EngineTest::WriteAsset(const std::string& file, std::string_view bytes) {
    Files::Replace(OwnAssetPath(file), bytes);
}

void EngineTest::WriteScene(const std::string& name, const std::string& objects) {
    WriteAsset(SceneBuilder::SceneFile(name), ExpandScene(objects, name).ToBytes());
}

void EngineTest::WriteTemplate(const std::string& path, const std::string& yaml) {
    // Stored before expansion, because FindTemplate looks here first. A template that needs
    // arguments stays in memory only and is expanded within the scenes that use it.
    m_templates[path] = DataNode::FromYaml(yaml, path);
    if (!SceneSource::NeedsArguments(m_templates[path])) {
        WriteAsset(path + std::string(SceneBuilder::TemplateExtension),
                   SceneSource::ExpandTemplate(path, {this, &EngineTest::FindTemplate}).ToBytes());
    }
}

void EngineTest::WriteData(const std::string& path, const std::string& yaml) {
    WriteAsset(path + std::string(DataAsset::Extension), DataNode::FromYaml(yaml, path).ToBytes());
}

void EngineTest::RemoveAsset(const std::string& file) {
    fs::remove(OwnAssetPath(file));
}

int EngineTest::CountLogged(std::string_view text) const {
    // Counts entries, so a text that occurs twice in one entry counts once.
    return static_cast<int>(
        std::ranges::count_if(m_entries, [&](auto& entry) { return Contains(entry, text); }));
}

DataNode EngineTest::ExpandScene(const std::string& objects, const std::string& name) const {
    DataNode scene;
    scene.Set("objects", DataNode::FromYaml(objects, name));
    return SceneSource::ExpandScene(scene, {this, &EngineTest::FindTemplate});
}

/// The test's own templates, and the game's as they are written, with their parameters.
const DataNode* EngineTest::FindTemplate(const std::string& path) const {
    // A template of the test hides the game's one of the same path. Others are read once and kept;
    // the returned pointers stay valid as more are added, since a std::map does not move its
    // elements.
    if (!m_templates.contains(path)) {
        const auto bytes = Files::Read(DRALM_CONTENT_FOLDER "/templates/" + path + ".yaml");
        if (!bytes) {
            return nullptr;
        }
        m_templates[path] = DataNode::FromYaml(*bytes, path);
    }
    return &m_templates.at(path);
}

std::string EngineTest::OwnAssetPath(const std::string& file) {
    const fs::path assets = m_folder + "/assets";
    // Only the first change finds a link. Its target is read before the link is removed, and the
    // copy then takes its place, so the baked assets stay untouched. Later calls find a folder and
    // keep the changes made in it.
    if (fs::is_symlink(assets)) {
        const fs::path baked = fs::read_symlink(assets);
        fs::remove(assets);
        fs::copy(baked, assets, fs::copy_options::recursive);
    }
    return assets / file;
}

}  // namespace dralm

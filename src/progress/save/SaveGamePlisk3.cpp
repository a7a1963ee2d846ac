/*
 * Turns values into the bytes of a slot's file and back, with the settings, callbacks and events
 * in one shared state, g_state. Write serializes, adds the byte-order mark and, if asked, encodes
 * before it replaces the file; Read undoes these steps in reverse. Both let Prepare complete the
 * options and find the path before they touch a file, and both report to the callback first and
 * the event second. Saving, loading, listing and deleting all find their place through
 * ResolvePath.
 */
#include "progress/save/SaveGamePlisk3.h"

#include <filesystem>

#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/platform/App.h"
#include "progress/save/GameSaverConstant.h"

namespace dralm::SaveGamePlisk3 {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct State {
    // This and the encoder stay null until they are set or first asked for.
    std::shared_ptr<ISaveSerializer> serializer;
    std::shared_ptr<ISaveEncoder> encoder;
    ETextEncoding encoding = ETextEncoding::Utf8;
    bool encode = false;
    ESaveFolder folder = ESaveFolder::PersistentData;
    bool logError = false;
    SaveHandler saveCallback;
    LoadHandler loadCallback;
    SlotEvent saved;
    SlotEvent loaded;
};

PerRun<State> g_state;

// The text is taken to be UTF-8 already, so the choice of encoding decides about the mark alone.
std::string TextToBytes(const std::string& text, ETextEncoding encoding) {
    return encoding == ETextEncoding::Utf8 ? std::string(ByteOrderMark) + text : text;
}

// Gives a view into the argument, which has to outlive it. One mark at most is removed.
std::string_view BytesToText(std::string_view bytes) {
    return bytes.substr(bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

/// Checks the arguments of a save or a load, completes its options and gives the slot's path.
std::string Prepare(const std::string& identifier, Options& options) {
    // An empty identifier would resolve to the folder itself. GetFiles and GetDirectories rely on
    // just that, so they do without this check.
    if (identifier.empty()) {
        throw std::invalid_argument("identifier");
    }
    // A call may pass a null serializer or encoder. The replacement serves this call alone and
    // leaves the settings as they are.
    if (!options.serializer) {
        options.serializer = std::make_shared<JsonSaveSerializer>();
    }
    if (!options.encoder) {
        options.encoder = std::make_shared<PasswordSaveEncoder>();
    }
    return ResolvePath(identifier, options.folder);
}

std::vector<std::string> List(const std::string& folder, fs::file_type type) {
    std::vector<std::string> paths;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            // The status follows symbolic links, so a link counts as what it points to.
            if (entry.status().type() == type) {
                paths.push_back(entry.path());
            }
        }
    }
    // A directory iterator promises no order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

// Created on demand and then shared. After SetSerializer(nullptr) the next call makes a new JSON
// serializer; Encoder works the same way.
std::shared_ptr<ISaveSerializer> Serializer() {
    if (!g_state->serializer) {
        g_state->serializer = std::make_shared<JsonSaveSerializer>();
    }
    return g_state->serializer;
}

void SetSerializer(std::shared_ptr<ISaveSerializer> serializer) {
    g_state->serializer = std::move(serializer);
}

std::shared_ptr<ISaveEncoder> Encoder() {
    if (!g_state->encoder) {
        g_state->encoder = std::make_shared<PasswordSaveEncoder>();
    }
    return g_state->encoder;
}

void SetEncoder(std::shared_ptr<ISaveEncoder> encoder) {
    g_state->encoder = std::move(encoder);
}

ETextEncoding DefaultEncoding() {
    return g_state->encoding;
}

void SetDefaultEncoding(ETextEncoding encoding) {
    g_state->encoding = encoding;
}

bool Encode() {
    return g_state->encode;
}

void SetEncode(bool encode) {
    g_state->encode = encode;
}

ESaveFolder SavePath() {
    return g_state->folder;
}

void SetSavePath(ESaveFolder folder) {
    g_state->folder = folder;
}

bool LogError() {
    return g_state->logError;
}

void SetLogError(bool logError) {
    g_state->logError = logError;
}

std::string EncodePassword() {
    return GameSaverConstant::m_saveDataPassword();
}

SaveHandler& SaveCallback() {
    return g_state->saveCallback;
}

LoadHandler& LoadCallback() {
    return g_state->loadCallback;
}

SlotEvent& OnSaved() {
    return g_state->saved;
}

SlotEvent& OnLoaded() {
    return g_state->loaded;
}

// The options come by value so that Prepare can complete them, and the listeners get the completed
// copy. With encoding on and Utf8 chosen, the file holds a mark and the encoder's text, inside
// which lies the Base64 of another mark and the serialized value.
void detail::Write(const std::string& identifier, const SaveValue& value, Options options) {
    const std::string path = Prepare(identifier, options);
    std::string bytes = TextToBytes(options.serializer->Serialize(value), options.encoding);
    if (options.encode) {
        bytes = TextToBytes(options.encoder->Encode(Base64::Encode(bytes), options.password),
                            options.encoding);
    }
    // Nothing touches the file before this line, so a serializer or encoder that throws leaves the
    // old slot alone and no listener is told.
    Files::Replace(path, bytes);
    SaveCallback()(value, identifier, options);
    OnSaved().Raise(value, identifier, options);
}

void detail::Read(const std::string& identifier, Options options,
                  const Callback<void(const SaveValue&)>& take,
                  const Callback<SaveValue()>& result) {
    const std::string path = Prepare(identifier, options);
    if (!Files::Exists(path)) {
        Log::Warning(Format("The specified identifier ({1}) does not exists. please use Exists () "
                            "to check for existent before calling Load.\nreturning the default(T) "
                            "instance.",
                            path, identifier));
        // Neither `take` nor `result` has run and no listener is told, so Load returns its default
        // value.
        return;
    }
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        throw std::runtime_error("cannot read " + path);
    }
    // Stays outside Guarded, so that what the encoder throws reaches the caller. The option must
    // match the one used for saving, as the file is not examined to find out.
    if (options.encode) {
        bytes = Base64::Decode(options.encoder->Decode(BytesToText(*bytes), options.password));
    }
    // Load assigns its result at the very end of `take`, so a document that is refused halfway
    // leaves the default value in place.
    Guarded([&] {
        const SaveValue value = options.serializer->Deserialize(BytesToText(*bytes));
        if (!value.IsNull()) {
            take(value);
        }
    });
    // Reached for a refused or null document too: the listeners then hear of the default value, or
    // of a null value if there is none.
    const SaveValue loaded = result();
    LoadCallback()(loaded, identifier, options);
    OnLoaded().Raise(loaded, identifier, options);
}

// An absolute path stands as it is and the folder is ignored. Any other identifier is put below
// the base, and every folder but AppData means the data folder.
std::string ResolvePath(const std::string& identifier, ESaveFolder folder) {
    if (IsFilePath(identifier)) {
        return identifier;
    }
    const std::string& base =
        folder == ESaveFolder::AppData ? App::AssetFolder() : App::DataFolder();
    // Slots would lie in the root of the file system then, and DeleteAll would empty it.
    if (base.empty()) {
        throw std::logic_error("there is no folder for saves");
    }
    return Format("{0}/{1}", base, identifier);
}

bool IsFilePath(const std::string& text) {
    return text.starts_with('/') && text.find('\0') == text.npos;
}

bool Exists(const std::string& identifier, ESaveFolder folder) {
    return Files::Exists(ResolvePath(identifier, folder));
}

void Delete(const std::string& identifier, ESaveFolder folder) {
    const std::string path = ResolvePath(identifier, folder);
    // Without this test an empty folder would be removed like a file. A slot that is missing is no
    // error, as fs::remove then just returns false.
    if (!fs::is_directory(path)) {
        fs::remove(path);
    }
}

void DeleteAll(ESaveFolder folder) {
    // ResolvePath would take an unknown choice for the data folder, which would then be emptied.
    if (folder != ESaveFolder::PersistentData && folder != ESaveFolder::AppData) {
        return;
    }
    // The list is complete before the first removal, so no directory is changed while it is being
    // iterated.
    for (const std::string& file : GetFiles("", folder)) {
        fs::remove(file);
    }
    for (const std::string& directory : GetDirectories("", folder)) {
        fs::remove_all(directory);
    }
}

std::vector<std::string> GetFiles(const std::string& identifier, ESaveFolder folder) {
    return List(ResolvePath(identifier, folder), fs::file_type::regular);
}

std::vector<std::string> GetDirectories(const std::string& identifier, ESaveFolder folder) {
    return List(ResolvePath(identifier, folder), fs::file_type::directory);
}

}  // namespace dralm::SaveGamePlisk3

// Writes records to named slots and reads them back. A slot is a file: an absolute identifier is
// its path, any other lies in the chosen folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "progress/save/SaveEncoder.h"
#include "progress/save/SaveSerializer.h"

namespace dralm {

DRALM_ENUM(ESaveFolder, PersistentData = 0, AppData = 1);

/// Reading takes a text with or without the byte-order mark in either case.
DRALM_ENUM(ETextEncoding, Utf8, Utf8WithoutMark);

namespace SaveGamePlisk3 {

// The settings, which hold wherever a call's options are silent.

/// JSON, unless another is set.
std::shared_ptr<ISaveSerializer> Serializer();
void SetSerializer(std::shared_ptr<ISaveSerializer> serializer);
/// The password cipher, unless another is set.
std::shared_ptr<ISaveEncoder> Encoder();
void SetEncoder(std::shared_ptr<ISaveEncoder> encoder);
ETextEncoding DefaultEncoding();
void SetDefaultEncoding(ETextEncoding encoding);
bool Encode();
void SetEncode(bool encode);
ESaveFolder SavePath();
void SetSavePath(ESaveFolder folder);
bool LogError();
void SetLogError(bool logError);
std::string EncodePassword();

/// How one call differs from the settings: `Save("Notes", notes, {.encode = false})`.
struct Options {
    bool encode = Encode();
    std::string password = EncodePassword();
    std::shared_ptr<ISaveSerializer> serializer = Serializer();
    std::shared_ptr<ISaveEncoder> encoder = Encoder();
    ETextEncoding encoding = DefaultEncoding();
    ESaveFolder folder = SavePath();
};

/// Told what was saved or loaded, the caller's identifier and the options of the call.
using SlotEvent = Event<const SaveValue&, const std::string&, const Options&>;
using SaveHandler = SlotEvent::Listener;
using LoadHandler = SlotEvent::Listener;

// Each callback is called before the listeners of its event.
SaveHandler& SaveCallback();
LoadHandler& LoadCallback();
SlotEvent& OnSaved();
SlotEvent& OnLoaded();

namespace detail {
void Write(const std::string& identifier, const SaveValue& value, Options options);
/// Hands the slot's value, unless it has none, to `take`; then reports what `result` gives.
void Read(const std::string& identifier, Options options,
          const Callback<void(const SaveValue&)>& take, const Callback<SaveValue()>& result);
}  // namespace detail

/// Throws on any failure, and the slot then holds either its old or its new contents.
template <SaveRecord Record>
void Save(const std::string& identifier, const Record& record, const Options& options = {}) {
    detail::Write(identifier, ToSaveValue(record), options);
}

/// Throws to refuse a document that reads as a record but is not one that the caller would take.
using DocumentCheck = Callback<void(const SaveValue& document)>;

/// Gives the default value for a slot that is missing, and, with the reason logged, for one whose
/// text is no such record or fails the check. Throws when the file cannot be read or decoded.
template <SaveRecord Record>
std::optional<Record> Load(const std::string& identifier, const Options& options = {},
                           const std::optional<Record>& defaultValue = std::nullopt,
                           const DocumentCheck& check = {}) {
    std::optional<Record> result = defaultValue;
    detail::Read(
        identifier, options,
        [&](const SaveValue& value) {
            Record record;
            FromSaveValue(value, record);
            if (check) {
                check(value);
            }
            result = std::move(record);
        },
        [&] { return result ? ToSaveValue(*result) : SaveValue{}; });
    return result;
}

std::string ResolvePath(const std::string& identifier, ESaveFolder folder = SavePath());
bool IsFilePath(const std::string& text);
/// Every platform that the game runs on has files.
constexpr bool IOSupported() {
    return true;
}

/// True for a folder of that name, too.
bool Exists(const std::string& identifier, ESaveFolder folder = SavePath());
void Delete(const std::string& identifier, ESaveFolder folder = SavePath());
/// Empties the whole folder. An unknown choice of folder deletes nothing.
void DeleteAll(ESaveFolder folder = SavePath());
inline void Clear(ESaveFolder folder = SavePath()) {
    DeleteAll(folder);
}

// Full paths, sorted; none when the identifier names no folder.
std::vector<std::string> GetFiles(const std::string& identifier = "",
                                  ESaveFolder folder = SavePath());
std::vector<std::string> GetDirectories(const std::string& identifier = "",
                                        ESaveFolder folder = SavePath());

}  // namespace SaveGamePlisk3
}  // namespace dralm

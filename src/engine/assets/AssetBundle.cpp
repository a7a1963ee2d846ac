#include "engine/assets/AssetBundle.h"

#include "engine/core/Binary.h"
#include "engine/core/Crc32.h"
#include "engine/core/Files.h"

namespace dralm {
namespace {

constexpr std::uint32_t Magic = 0x31424144;  // "DAB1"

}  // namespace

std::string AssetBundle::Pack(const Files& files) {
    BinaryWriter body;
    for (const auto& [name, bytes] : files) {
        body.WriteText(name);
        body.WriteText(bytes);
    }
    BinaryWriter writer;
    writer.Write(Magic);
    writer.Write(Crc32::GetCrc32(body.Bytes()));
    writer.WriteText(body.Bytes());
    return writer.Bytes();
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) {
    try {
        BinaryReader reader(bytes);
        const auto magic = reader.Read<std::uint32_t>();
        const auto checksum = reader.Read<std::uint32_t>();
        const std::string_view body = reader.ReadText();
        if (magic != Magic || !reader.AtEnd() || checksum != Crc32::GetCrc32(body)) {
            return nullptr;
        }
        auto bundle = std::make_shared<AssetBundle>();
        for (BinaryReader files(body); !files.AtEnd();) {
            const std::string name(files.ReadText());
            bundle->m_files[name] = files.ReadText();
        }
        return bundle;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::FromFile(const std::string& path) {
    return FromBytes(dralm::Files::Read(path).value_or(""));
}

std::shared_ptr<Asset> AssetBundle::Load(const std::string& name, const AssetType& type) {
    const auto file = m_files.find(name + std::string(type.extension));
    if (file == m_files.end()) {
        return nullptr;
    }
    std::shared_ptr<Asset>& asset = m_loaded[file->first];
    if (!asset) {
        asset = type.DecodeOrLog(file->second, name);
    }
    return asset;
}

const std::string* AssetBundle::Find(const std::string& file) const {
    return m_files.contains(file) ? &m_files.at(file) : nullptr;
}

std::vector<std::string> AssetBundle::Names(std::string_view extension) const {
    std::vector<std::string> names;
    for (const auto& [file, bytes] : m_files) {
        if (file.ends_with(extension)) {
            names.push_back(file.substr(0, file.size() - extension.size()));
        }
    }
    return names;
}

}  // namespace dralm

/*
 * Turns the bundle list into bytes and back, row by row with no count in front, so the list ends
 * where the bytes end. Both directions go through the fields in the same order, and a change to
 * one needs the same change to the other.
 */
#include "frame/resources/AssetBundleConfig.h"

#include "engine/core/Binary.h"

namespace dralm {

std::string AssetBundleConfig::Encode() const {
    BinaryWriter writer;
    for (const ABBase& row : ABList) {
        writer.WriteText(row.Path);
        writer.Write(row.Crc);
        writer.WriteText(row.ABName);
        writer.WriteText(row.AssetName);
        writer.Write(static_cast<std::uint32_t>(row.ABDependce.size()));
        for (const std::string& name : row.ABDependce) {
            writer.WriteText(name);
        }
    }
    return writer.Bytes();
}

std::optional<AssetBundleConfig> AssetBundleConfig::Decode(std::string_view bytes) {
    try {
        AssetBundleConfig config;
        for (BinaryReader reader(bytes); !reader.AtEnd();) {
            ABBase& row = config.ABList.emplace_back();
            row.Path = reader.ReadText();
            row.Crc = reader.Read<std::uint32_t>();
            row.ABName = reader.ReadText();
            row.AssetName = reader.ReadText();
            for (auto count = reader.Read<std::uint32_t>(); count > 0; --count) {
                row.ABDependce.emplace_back(reader.ReadText());
            }
        }
        return config;
    } catch (const std::runtime_error&) {
        // Rows read before the error go with it, so the caller gets the whole list or nothing.
        return std::nullopt;
    }
}

}  // namespace dralm

#pragma once

#include "frame/files/FileEx.h"
#include "tables/codec/TolvarDataSerializer.h"

namespace dralm::FileEx {

/// Replaces the file by the asset in the wire format. A failure is logged and keeps the old file.
template <class T> bool SaveAsset(const std::string& filepath, const T& asset) {
    return SaveEncoded(filepath, [&] { return TolvarDataSerializer::Serialize(asset); });
}

}  // namespace dralm::FileEx

// The part of BrenvikUtils that deals with the device and the world outside.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fnmatch.h>

#include "engine/canvas/Sprite.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/App.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "services/bridge/BrenvikSDKAdapter.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/Device.h"
#include "services/utilities/LogTool.h"
#include "services/utilities/StaticStringsKey.h"

namespace dralm::BrenvikUtils {
namespace {

void MoveVertically(SceneObject& object, bool up, float value) {
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, up ? value : -value, 0));
}

Bitmap PixelsOf(const Sprite& sprite) {
    const Bitmap page = sprite.GetTexture()->Pixels();
    const Vec2 pageSize(page.width, page.height);
    const Vec2 corner = glm::min(sprite.uv.min, sprite.uv.max) * pageSize;
    const Vec2 size = glm::abs(sprite.uv.Size()) * pageSize;
    Bitmap pixels(RoundToInt(size.x), RoundToInt(size.y));
    for (int y = 0; y < pixels.height; ++y) {
        std::copy_n(page.Pixel(RoundToInt(corner.x), RoundToInt(corner.y) + y), pixels.width * 4,
                    pixels.Pixel(0, y));
    }
    return pixels;
}

}  // namespace

void OpenReviewURL() {
    Device::OpenAddress("market://details?id=" + StaticStringsKey::BundleID());
}

void OpenPrivacyURL() {
    Device::OpenAddress(StaticStringsKey::PrivacyURL());
}

void OpenServiceURL() {
    Device::OpenAddress(StaticStringsKey::ServiceURL());
}

void OpenBrenvikURL() {
    Device::OpenAddress(StaticStringsKey::BrenvikURL());
}

bool IsIphoneX() {
    static constexpr std::array Models{"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2",
                                       "iPhone11,6", "iPhone11,4", "iPhone12,1", "iPhone12,3",
                                       "iPhone12,5", "iPhone13,1", "iPhone13,2", "iPhone13,3",
                                       "iPhone13,4"};
    return std::count(Models.begin(), Models.end(), Device::Model()) > 0;
}

bool isIpad() {
    return ToLowerAscii(Trim(Device::Model())).starts_with("ipad");
}

void FitsIphoneXByPosIsTop(SceneObject& object, bool isUpper, float value) {
    if (IsIphoneX()) {
        MoveVertically(object, isUpper, value);
    }
}

void FitsIPadByPosIsTop(SceneObject& object, bool isPlus, float value) {
    if (isIpad()) {
        MoveVertically(object, isPlus, value);
    }
}

void Share() {
    const std::string file = App::DataFolder() + "/share.png";
    if (!Files::Exists(file)) {
        Files::Replace(file, PixelsOf(*Resources::Load<Sprite>("Brenvik/share")).ToPng());
    }
}

void SendGroup2Server(const std::string& groupContent) {
    LogTool::DebugLog("SendGroup2Server " + groupContent);
    BrenvikSDKAdapter::Instance().Bridge().ReceiveGameGroupId(groupContent);
}

std::string GetDeviceId() {
    LogTool::DebugLog("GetDeviceId");
    return BrenvikSDKAdapter::Instance().Bridge().GetDeviceID();
}

std::vector<std::string> GetFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() &&
            fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0) {
            const std::string path = entry.path();
            const std::size_t assets = path.find("Assets");
            files.push_back(assets == path.npos ? path : path.substr(assets));
        }
    }
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> GetFile(const std::string& folder, const std::string& pattern) {
    const std::vector<std::string> files = GetFiles(folder, pattern);
    if (files.size() == 1) {
        return files.front();
    }
    Log::Error(files.empty() ? "没有找到 " + pattern + " 是否因为VAdez版本低，暂不支持"
                             : "存在多个 " + pattern + " 是错误的");
    return std::nullopt;
}

}  // namespace dralm::BrenvikUtils

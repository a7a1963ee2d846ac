#include "frame/utilities/ScreenCapture.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/platform/App.h"
#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"
#include "frame/log/Debugger.h"

namespace dralm {

Bitmap ScreenCapture::CreateScreenCapture(Ref<Camera> camera, int width, int height) const {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a capture needs a width and a height");
    }
    const auto target = std::make_shared<RenderTexture>(width, height);
    camera->SetTargetTexture(target);
    Drawing::Render(*camera);
    camera->SetTargetTexture(nullptr);
    Debugger::Log("[ScreenCapture] 截图成功！");
    return Drawing::Read(*target);
}

std::string ScreenCapture::SaveCaptureFile(const Bitmap* capture, const std::string& filename,
                                           const std::string& filepath) const {
    if (!capture) {
        Debugger::LogError("[ScreenCapture] 截图不存在！");
        return "";
    }
    if (filename.empty()) {
        Debugger::LogError("[ScreenCapture] 截图文件名为空！");
        return "";
    }
    const std::string folder = App::DataFolder() + "/" + filepath;
    std::filesystem::create_directories(folder);
    const std::string bytes = capture->ToJpeg();
    if (bytes.empty()) {
        Debugger::LogError("[ScreenCapture] 截图转换JPG格式出错！");
        return "";
    }
    const std::string fullPath = folder + filename;
    Files::Replace(fullPath, bytes);
    Debugger::Log("[ScreenCapture] fullPath={0}", fullPath);
    return fullPath;
}

bool ScreenCapture::DeleteCaptureFile(const std::string& fullPath) const {
    if (fullPath.empty()) {
        Debugger::LogError("[ScreenCapture] 截图文件名或者路径为空！ {0}", fullPath);
        return false;
    }
    if (!std::filesystem::is_regular_file(fullPath)) {
        Debugger::LogError("[ScreenCapture] 截图路径不对！ {0}", fullPath);
        return false;
    }
    std::filesystem::remove(fullPath);
    Debugger::Log("[ScreenCapture] 截图已删除！");
    return true;
}

}  // namespace dralm

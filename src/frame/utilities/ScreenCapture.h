#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// Pictures of what a camera sees, and their JPEG files in the data folder.
class ScreenCapture : public Singleton<ScreenCapture> {
public:
    /// Afterwards the camera draws onto the screen.
    Bitmap CreateScreenCapture(Ref<Camera> camera, int width, int height) const;

    /// Gives the file's full path, or logs why not and gives the empty text. `filepath` is a folder
    /// that ends in "/", or empty. Throws when the file cannot be written.
    std::string SaveCaptureFile(const Bitmap* capture, const std::string& filename,
                                const std::string& filepath) const;
    std::string SaveCapture(const Bitmap* capture) const {
        return SaveCaptureFile(capture, "Capture.jpg", "");
    }
    bool DeleteCaptureFile(const std::string& fullPath) const;
};

}  // namespace dralm

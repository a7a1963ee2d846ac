#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/web/WebRequest.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// Web requests as routines on the main thread. Each calls its listener exactly once: with true
/// and the result, or with false and nothing, which a status outside 2xx also gives.
class GlimtWebHandler final : public GlimtSingleton<GlimtWebHandler> {
public:
    using BundleListener = Callback<void(bool, std::shared_ptr<AssetBundle>)>;
    using BodyListener = Callback<void(bool, const std::string&)>;

    void DownloadAssetBundle(const std::string& url, BundleListener done);
    void GetContents(const std::string& url, BodyListener done);
    void Get(const std::string& url, BodyListener callback);
    void Post(const std::string& url, const WebForm& wf, BodyListener callback);

private:
    static Routine DownloadABHandleReq(std::string url, BundleListener done);
    static Routine GetContentsHandleReq(std::string url, BodyListener done);
    static Routine GetHandleReq(std::string url, BodyListener callback);
    static Routine PostHandleReq(std::string url, const WebForm& wf, BodyListener callback);
};

}  // namespace dralm

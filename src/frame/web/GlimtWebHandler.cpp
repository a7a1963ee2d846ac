#include "frame/web/GlimtWebHandler.h"

#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(GlimtWebHandler);

namespace {

/// `failure` is the line to log, where {0} stands for the reason.
Routine Fetch(WebRequestOptions options, const char* failure, GlimtWebHandler::BodyListener done) {
    WebRequest request(std::move(options));
    do {
        co_await NextFrame();
    } while (!request.Poll());

    const WebResponse& response = request.Response();
    if (response.Succeeded()) {
        done(true, response.body);
    } else {
        Debugger::LogError(failure, response.error);
        done(false, "");
    }
}

}  // namespace

void GlimtWebHandler::DownloadAssetBundle(const std::string& url, BundleListener done) {
    Debugger::Log("[GlimtWebHandler]DownloadAssetBundle {0}", url);
    StartRoutine(DownloadABHandleReq(url, std::move(done)));
}

void GlimtWebHandler::GetContents(const std::string& url, BodyListener done) {
    Debugger::Log("[GlimtWebHandler]GetContents {0}", url);
    StartRoutine(GetContentsHandleReq(url, std::move(done)));
}

void GlimtWebHandler::Get(const std::string& url, BodyListener callback) {
    Debugger::Log("[GlimtWebHandler]Get {0}", url);
    StartRoutine(GetHandleReq(url, std::move(callback)));
}

void GlimtWebHandler::Post(const std::string& url, const WebForm& wf, BodyListener callback) {
    Debugger::Log("[GlimtWebHandler]Post {0}", url);
    StartRoutine(PostHandleReq(url, wf, std::move(callback)));
}

Routine GlimtWebHandler::DownloadABHandleReq(std::string url, BundleListener done) {
    const auto open = [url, done](bool arrived, const std::string& bytes) {
        const std::shared_ptr<AssetBundle> bundle = AssetBundle::FromBytes(bytes);
        if (arrived && !bundle) {
            Debugger::LogError("[GlimtWebHandler]{0} is not an asset bundle", url);
        }
        done(bundle != nullptr, bundle);
    };
    return Fetch({url}, "[GlimtWebHandler]Download assetbundle HTTP Errors: network error", open);
}

Routine GlimtWebHandler::GetContentsHandleReq(std::string url, BodyListener done) {
    return Fetch({std::move(url)}, "[GlimtWebHandler]Get Contents HTTP Errors: network error",
                 std::move(done));
}

Routine GlimtWebHandler::GetHandleReq(std::string url, BodyListener callback) {
    return Fetch({std::move(url)}, "[GlimtWebHandler]Get HTTP Errors:{0}", std::move(callback));
}

Routine GlimtWebHandler::PostHandleReq(std::string url, const WebForm& wf, BodyListener callback) {
    return Fetch({std::move(url), wf.Body(), WebForm::ContentType},
                 "[GlimtWebHandler]Post HTTP Errors:{0}", std::move(callback));
}

}  // namespace dralm

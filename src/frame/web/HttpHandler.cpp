#include "frame/web/HttpHandler.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "frame/log/Debugger.h"

namespace dralm {
namespace {

using namespace std::chrono_literals;

/// Keeps a path from ending its quotes or its header line.
std::string EscapeFileName(const std::string& path) {
    return ReplaceAll(ReplaceAll(ReplaceAll(path, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

std::string MultipartBody(const std::vector<std::string>& files, const std::string& boundary) {
    const std::string delimiter = "\r\n--" + boundary;
    std::string body;
    for (const std::string& path : files) {
        body += delimiter + "\r\n";
        body += Format("Content-Disposition: form-data; name=\"{0}\"; filename=\"{1}\"\r\n"
                       "Content-Type: application/octet-stream\r\n\r\n",
                       "file", EscapeFileName(path));
        body += FileReadStream(path).ReadToEnd();
    }
    return body + delimiter + "--";
}

}  // namespace

HttpHandler::HttpHandler(std::shared_ptr<IRequestHandler> handler,
                         std::chrono::milliseconds timeOut)
    : m_handler(std::move(handler)), m_timeOut(timeOut) {
    Engine::At(Phase::Messages).Add(this, &HttpHandler::WriteLog);
}

HttpHandler::~HttpHandler() {
    m_abort.request_stop();
}

void HttpHandler::RequestCallBack(Listener timeout, Listener failed) {
    const std::lock_guard lock(m_mutex);
    TimeOutCallBack = std::move(timeout);
    FailedCallBack = std::move(failed);
}

void HttpHandler::Post(const std::string& url) {
    Send({.url = url, .useHttp10 = ToLowerAscii(url).starts_with("https")});
}

void HttpHandler::Post(const std::string& url, const std::vector<std::string>& files) {
    const std::string boundary =
        "----------------------------" + ToText(Time::LocalNow().Ticks(), "x");
    Send({.url = url,
          .body = MultipartBody(files, boundary),
          .contentType = "multipart/form-data; boundary=" + boundary});
}

void HttpHandler::Send(WebRequestOptions options) {
    std::erase_if(m_waitHandles, [](const std::future<void>& handle) {
        return handle.wait_for(0s) == std::future_status::ready;
    });
    options.timeOut = m_timeOut;
    m_waitHandles.push_back(
        std::async(std::launch::async, &HttpHandler::Await, this, std::move(options)));
}

void HttpHandler::Await(WebRequestOptions options) {
    try {
        WebRequest request(std::move(options));
        while (!request.Poll(20ms)) {
            if (m_abort.stop_requested()) {
                return;
            }
        }
        const WebResponse& response = request.Response();
        if (response.timedOut) {
            LogLater(LogKind::Log, "服务器请求超时!");
            CallOnce(TimeOutCallBack);
        }
        if (!response.Succeeded()) {
            CallOnce(FailedCallBack);
            LogLater(LogKind::Log,
                     Format("ResponseCallBack Exception raised! {0}", response.error));
        } else if (m_handler) {
            MemoryReadStream body(response.body);
            m_handler->HandleStream(body);
        }
    } catch (const std::exception& exception) {
        LogLater(LogKind::Error, Log::Describe(exception));
    }
}

void HttpHandler::CallOnce(Listener& listener) {
    std::unique_lock lock(m_mutex);
    const Listener taken = std::exchange(listener, nullptr);
    lock.unlock();
    if (taken) {
        taken();
    }
}

void HttpHandler::LogLater(LogKind kind, std::string line) {
    const std::lock_guard lock(m_mutex);
    m_logLines.emplace_back(kind, std::move(line));
}

void HttpHandler::WriteLog() {
    std::unique_lock lock(m_mutex);
    const auto lines = std::exchange(m_logLines, {});
    lock.unlock();
    for (const auto& [kind, line] : lines) {
        Debugger::LogWithTime(line, kind);
    }
}

}  // namespace dralm

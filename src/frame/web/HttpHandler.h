#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <stop_token>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/web/WebRequest.h"
#include "frame/files/ByteStream.h"

namespace dralm {

class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;
    virtual void HandleStream(ByteStream& body) = 0;
};

/// Sends a request and hands the answer to a handler. It is made and used on the main thread, but
/// the handler and both listeners are called on another, where the engine must not be touched.
class HttpHandler final : public Tracked {
public:
    using Listener = std::function<void()>;

    static constexpr std::chrono::milliseconds TimeOut{10000};

    /// The handler may be null.
    explicit HttpHandler(std::shared_ptr<IRequestHandler> handler,
                         std::chrono::milliseconds timeOut = TimeOut);
    /// Aborts what is under way, without a call.
    ~HttpHandler() override;

    /// Each is called at most once. A time-out is a failure too, and calls both in this order.
    void RequestCallBack(Listener timeout, Listener failed);

    /// Having no data, this is sent as a GET.
    void Post(const std::string& url);
    /// Uploads the files as one form. Throws, and sends nothing, when one cannot be read.
    void Post(const std::string& url, const std::vector<std::string>& files);

private:
    void Send(WebRequestOptions options);
    void Await(WebRequestOptions options);
    void CallOnce(Listener& listener);
    /// The log belongs to the main thread, so lines wait here for the next frame.
    void LogLater(LogKind kind, std::string line);
    void WriteLog();

    const std::shared_ptr<IRequestHandler> m_handler;
    const std::chrono::milliseconds m_timeOut;
    std::stop_source m_abort;

    std::mutex m_mutex;  // guards the next three
    Listener TimeOutCallBack;
    Listener FailedCallBack;
    std::vector<std::pair<LogKind, std::string>> m_logLines;

    // Last, so that the threads are joined before anything that they use is gone.
    std::vector<std::future<void>> m_waitHandles;
};

}  // namespace dralm

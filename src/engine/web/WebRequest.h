#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace dralm {

/// The fields of a form, as a browser posts them.
class WebForm {
public:
    static constexpr const char* ContentType = "application/x-www-form-urlencoded";

    void AddField(const std::string& name, const std::string& value);
    const std::string& Body() const { return m_body; }

private:
    std::string m_body;
};

struct WebRequestOptions {
    std::string url;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body{};
    std::string contentType{};
    bool useHttp10 = false;
    /// The request is given up when it has not ended this long after it began, however busy.
    std::optional<std::chrono::milliseconds> timeOut{};
};

struct WebResponse {
    bool Succeeded() const { return error.empty(); }

    int status = 0;
    std::string body;
    /// Why the transfer failed, or the status when that is outside 2xx.
    std::string error;
    bool timedOut = false;
};

/// One transfer, which moves on only while it is polled, on whichever thread owns it. It checks
/// certificates and follows nothing but http and https. Destroying it aborts it.
class WebRequest {
public:
    explicit WebRequest(WebRequestOptions options);
    ~WebRequest();

    /// True once the response is complete. Waits at most that long for the network.
    bool Poll(std::chrono::milliseconds wait = {});
    const WebResponse& Response() const;

private:
    class Transfer;

    std::unique_ptr<Transfer> m_transfer;
};

}  // namespace dralm

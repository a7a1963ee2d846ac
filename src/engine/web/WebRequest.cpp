/*
 * Carries out one HTTP transfer with libcurl, without blocking longer than the caller allows. The
 * Transfer constructor sets up an easy handle inside a multi handle of its own; each Poll moves it
 * on, while Append collects the body. Finish turns the outcome into status and error, after which
 * further polls just return true.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Owned.h"

namespace dralm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 32;

void StartLibrary() {
    // A static local is initialized once, even when threads race for it. The result is kept, so
    // after a failed start every later request throws as well.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

std::string Escape(const std::string& text) {
    // The length is passed so that zero bytes inside the text are escaped too. The result belongs
    // to libcurl and must go back through curl_free.
    const Owned<char, curl_free> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    if (!escaped) {
        throw std::bad_alloc();
    }
    return escaped.get();
}

// libcurl passes 1 as the unnamed size, so count is the number of bytes. Returning any other
// number makes it abort, which stands in for an exception, as none may pass through C code.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* body) {
    try {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    } catch (const std::bad_alloc&) {
        return 0;  // fails the transfer
    }
}

}  // namespace

void WebForm::AddField(const std::string& name, const std::string& value) {
    // Adding a = "1" and then b = "x y" gives a=1&b=x%20y.
    m_body += (m_body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
}

class WebRequest::Transfer {
public:
    explicit Transfer(WebRequestOptions options) : m_options(std::move(options)) {
        StartLibrary();
        m_multi.reset(curl_multi_init());
        m_easy.reset(curl_easy_init());
        if (!m_multi || !m_easy) {
            throw std::bad_alloc();
        }
        Set(CURLOPT_URL, m_options.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its time-outs, which would be unsafe with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_HTTP_VERSION,
            long{m_options.useHttp10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_WRITEFUNCTION, &Append);
        Set(CURLOPT_WRITEDATA, &response.body);
        if (m_options.body) {
            const std::string header = "Content-Type: " + m_options.contentType;
            m_headers.reset(curl_slist_append(nullptr, header.c_str()));
            Set(CURLOPT_HTTPHEADER, m_headers.get());
            // An explicit size lets the body contain zero bytes; otherwise libcurl would measure
            // it as a C string. An empty body that is present still makes a POST.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_options.body->size()));
            // libcurl keeps only the pointer, so the body has to stay unchanged in m_options until
            // the transfer is over. The header list is held in m_headers for the same reason.
            Set(CURLOPT_POSTFIELDS, m_options.body->data());
        }
        curl_multi_add_handle(m_multi.get(), m_easy.get());
    }

    // The easy handle must leave the multi handle before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

    bool Poll(std::chrono::milliseconds wait) {
        if (m_done) {
            return true;
        }
        int count = 0;
        curl_multi_poll(m_multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
        // A failure here concerns the multi handle, so there is no transfer result to pass to
        // Finish and the status stays 0.
        if (const CURLMcode code = curl_multi_perform(m_multi.get(), &count); code != CURLM_OK) {
            response.error = curl_multi_strerror(code);
        } else if (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) {
            // Tested before the time-out, so a transfer that ends in the same poll counts as
            // ended. The time-out is noticed only while polling: with 500 ms and a poll every 200
            // ms, the request is given up at 600 ms.
            Finish(message->data.result);
        } else if (m_options.timeOut && Clock::now() - m_start >= *m_options.timeOut) {
            Finish(CURLE_OPERATION_TIMEDOUT);
        } else {
            return false;
        }
        m_done = true;
        return true;
    }

    WebResponse response;

private:
    // curl_easy_setopt is variadic and converts nothing, so callers must pass exactly the type the
    // option reads: hence the L suffixes and the cast to curl_off_t.
    template <class Value> void Set(CURLoption option, Value value) {
        if (const CURLcode code = curl_easy_setopt(m_easy.get(), option, value); code != CURLE_OK) {
            throw std::runtime_error(curl_easy_strerror(code));
        }
    }

    void Finish(CURLcode result) {
        long status = 0;
        // Stays 0 if no response came. Otherwise 204 / 100 is 2 and passes, while 404 / 100 is 4
        // and becomes an error, with the body still available.
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            response.error = Format("HTTP status {0}", status);
        }
    }

    // Members are destroyed in reverse order: the easy handle goes first, then the multi handle,
    // and only then the headers and options they point into.
    WebRequestOptions m_options;
    Owned<curl_slist, curl_slist_free_all> m_headers;
    Owned<CURLM, curl_multi_cleanup> m_multi;
    Owned<CURL, curl_easy_cleanup> m_easy;
    Clock::time_point m_start = Clock::now();
    bool m_done = false;
};

WebRequest::WebRequest(WebRequestOptions options)
    : m_transfer(std::make_unique<Transfer>(std::move(options))) {}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll(std::chrono::milliseconds wait) {
    return m_transfer->Poll(wait);
}

const WebResponse& WebRequest::Response() const {
    return m_transfer->response;
}

}  // namespace dralm

#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dralm {

/// A real HTTP server on 127.0.0.1, one connection at a time.
class LoopbackServer {
public:
    /// Gives the whole answer for a path; with an empty one the server stays silent.
    using Answerer = std::function<std::string(const std::string& path)>;

    /// A secure server speaks TLS under a certificate that it signed itself. With a pause, it
    /// writes the head of an answer at once and then its body a byte at a time, pausing before
    /// each.
    explicit LoopbackServer(Answerer answerer, bool secure = false,
                            std::chrono::milliseconds pause = {});
    ~LoopbackServer();

    static std::string Answer(int status, const std::string& body, const std::string& headers = "");

    std::string Url(const std::string& path) const;
    /// Each with its head and its body.
    std::vector<std::string> Requests() const;

private:
    void Serve(int connection);

    const Answerer m_answerer;
    const bool m_secure;
    const std::chrono::milliseconds m_pause;
    int m_socket = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

}  // namespace dralm

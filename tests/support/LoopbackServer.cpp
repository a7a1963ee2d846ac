/*
 * Answers HTTP requests on a background thread so that a test can use a real network client. The
 * constructor listens before it starts the thread, so Url is usable at once. For each connection
 * the thread reads one whole request, records it, asks the answerer for a reply and closes. The
 * recorded requests are shared with the test under a mutex; the answerer runs on the server's
 * thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <csignal>
#include <openssl/ssl.h>
#include <stdexcept>
#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/core/Owned.h"
#include "engine/core/Strings.h"

namespace dralm {
namespace {

Owned<SSL_CTX, SSL_CTX_free> SelfSignedContext() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The fields
    // must be complete before X509_sign, since the signature covers them.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    // The context holds its own references to the key and the certificate, so both outlive their
    // owners here.
    return context;
}

bool IsWhole(const std::string& request) {
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == request.npos) {
        return false;
    }
    // The number ends at the line break after it, where stoul stops. A head of 60 characters with
    // a length of 5 is whole at 60 + 4 + 5 = 69 bytes; without this header, the blank line ends
    // the request.
    const std::vector<std::string> parts = Split(request.substr(0, headEnd), "Content-Length: ");
    return request.size() >= headEnd + 4 + (parts.size() > 1 ? std::stoul(parts[1]) : 0);
}

}  // namespace

LoopbackServer::LoopbackServer(Answerer answerer, bool secure, std::chrono::milliseconds pause)
    : m_answerer(std::move(answerer)), m_secure(secure), m_pause(pause),
      m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // A client that hangs up early then makes a write fail instead of ending the test process.
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    // The port is left at zero, so the system picks a free one, and getsockname writes it back
    // into the address.
    if (bind(m_socket, plain, size) || listen(m_socket, 8) || getsockname(m_socket, plain, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] {
        for (int connection = 0; (connection = accept(m_socket, nullptr, nullptr)) >= 0;) {
            Serve(connection);
            close(connection);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down wakes the waiting accept on Linux, which ends the loop. The socket
    // is closed only after the join, so the thread never uses a descriptor that has been given to
    // something else.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
}

std::string LoopbackServer::Answer(int status, const std::string& body,
                                   const std::string& headers) {
    // Extra headers must each end in a line break, because the blank line before the body follows
    // them directly.
    return Format("HTTP/1.1 {0} Status\r\nConnection: close\r\nContent-Length: {1}\r\n{2}\r\n{3}",
                  status, body.size(), headers, body);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return Format("{0}://127.0.0.1:{1}{2}", m_secure ? "HTTPS" : "http", m_port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackServer::Serve(int connection) {
    // The null filter passes bytes through unchanged, so the code below is the same with and
    // without TLS. Freeing the chain leaves the socket open, as the accept loop closes it.
    const Owned<BIO, BIO_free_all> stream(m_secure ? BIO_new_ssl(SelfSignedContext().get(), 0)
                                                   : BIO_new(BIO_f_null()));
    BIO_push(stream.get(), BIO_new_socket(connection, BIO_NOCLOSE));
    std::string request;
    char block[4096];
    while (!IsWhole(request)) {
        const int count = BIO_read(stream.get(), block, sizeof block);
        // The client left or the handshake failed, so nothing is recorded.
        if (count <= 0) {
            return;
        }
        request.append(block, count);
    }
    {
        const std::lock_guard lock(m_mutex);
        // Recorded before answering, so a client that has its answer also finds its request in the
        // list.
        m_requests.push_back(request);
    }
    // The second word of a request is its path: "GET /a HTTP/1.1" gives "/a".
    const std::string answer = m_answerer(Split(request, " ").at(1));
    if (answer.empty()) {
        BIO_read(stream.get(), block, sizeof block);  // until the client hangs up
    } else if (m_pause == std::chrono::milliseconds()) {
        BIO_write(stream.get(), answer.data(), static_cast<int>(answer.size()));
    } else {
        // The four characters of the blank line belong to the head. A body of 20 bytes with a
        // pause of 50 ms takes at least a second, unless a failed write ends it early.
        const std::size_t headSize = answer.find("\r\n\r\n") + 4;
        bool open = BIO_write(stream.get(), answer.data(), static_cast<int>(headSize)) > 0;
        for (std::size_t i = headSize; open && i < answer.size(); ++i) {
            std::this_thread::sleep_for(m_pause);
            open = BIO_write(stream.get(), &answer[i], 1) == 1;
        }
    }
}

}  // namespace dralm

/*
 * Runs the web classes against a real HTTP server on this machine and compares what their
 * callbacks report with what the server received. Site picks the answer from the path, and Calls
 * gathers the reports as short texts that the tests match. The fixture runs engine frames while it
 * waits, since the requests advance with the frames but the network keeps its own time. A test
 * therefore starts its requests, awaits a number of reports, and only then looks at the texts.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "frame/log/Debugger.h"
#include "frame/web/GlimtWebHandler.h"
#include "frame/web/HttpHandler.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace dralm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Chooses the answer by path. The empty string for "/silent" leaves the client without a response,
// which is what the time-out tests need.
std::string Site(const std::string& path) {
    if (path == "/silent") {
        return "";
    }
    if (path == "/missing") {
        return LoopbackServer::Answer(404, "no such page");
    }
    if (path == "/bundle") {
        return LoopbackServer::Answer(200, AssetBundle::Pack({{"Note.bytes", "packed"}}));
    }
    if (path.starts_with("/to/")) {
        return LoopbackServer::Answer(302, "", "Location: " + path.substr(4) + "\r\n");
    }
    // "/made" answers 201, so that a success other than 200 is covered as well.
    return LoopbackServer::Answer(path == "/made" ? 201 : 200, "hello");
}

/// Notes calls from any thread.
class Calls : public IRequestHandler {
public:
    void HandleStream(ByteStream& body) override { Note("body " + body.ReadToEnd()); }

    void Note(const std::string& call) {
        const std::lock_guard lock(m_mutex);
        m_calls.push_back(call);
    }

    // Returns a copy made under the lock, so a test can examine it while further calls are still
    // being noted.
    std::vector<std::string> All() {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

class WebTest : public EngineTest {
protected:
    /// The network takes real time, however fast the frames run.
    void RunUntilReally(const std::function<bool()>& condition) {
        // Gives up after 30000 rounds of at least 1 ms, about half a minute. It does not fail by
        // itself; the expectation that follows does.
        for (int i = 0; i < 30000 && !condition(); ++i) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
    }

    std::vector<std::string> Await(std::size_t count) {
        RunUntilReally([&] { return calls->All().size() >= count; });
        // Three frames more than needed, so that a surplus call has a chance to arrive and break
        // the exact match of the caller.
        RunFrames(3);
        return calls->All();
    }

    void Listen(HttpHandler& http) {
        http.RequestCallBack([this] { calls->Note("timeout"); }, [this] { calls->Note("failed"); });
    }

    GlimtWebHandler::BodyListener Noting() {
        // Format spells the flag "True" or "False", so a failure with an empty body is noted as
        // "False " with a space at the end.
        return [this](bool good, const std::string& body) {
            calls->Note(Format("{0} {1}", good, body));
        };
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    LoopbackServer server{Site};
};

TEST_F(WebTest, HandlerGetsTheBodyAndAnErrorStatusFailsOnce) {
    Debugger::SetLogSwitch(true);
    HttpHandler http(calls);
    Listen(http);
    // Without files Post sends a GET, as the request line below shows.
    http.Post(server.Url("/page"));
    EXPECT_THAT(Await(1), ElementsAre("body hello"));
    EXPECT_THAT(server.Requests().at(0), StartsWith("GET /page HTTP/1.1\r\n"));

    // Both failures are logged, but the failure callback runs once for the handler, so a single
    // "failed" is expected after two bad answers.
    http.Post(server.Url("/missing"));
    http.Post(server.Url("/missing"));
    RunUntilReally([&] { return CountLogged("Exception raised! HTTP status 404") == 2; });
    EXPECT_EQ(CountLogged("Exception raised! HTTP status 404"), 2);
    EXPECT_THAT(calls->All(), ElementsAre("body hello", "failed"));
}

TEST_F(WebTest, SilenceTimesOutAndThenFailsButAnAbortCallsNothing) {
    {
        HttpHandler abandoned(calls);
        Listen(abandoned);
        abandoned.Post(server.Url("/silent"));
        // Waits until the request has reached the server, so that leaving the block destroys the
        // handler in the middle of a request and not before it. A late callback would show up in
        // the shared list below.
        RunUntilReally([&] { return !server.Requests().empty(); });
    }
    HttpHandler http(calls, 100ms);
    Listen(http);
    http.Post(server.Url("/silent"));
    EXPECT_THAT(Await(2), ElementsAre("timeout", "failed"));
}

TEST_F(WebTest, TheTimeOutBoundsTheWholeWaitForAServerThatTrickles) {
    // Data keeps trickling in here, and the 300 ms must still run out: they limit the whole
    // request, not the pause between two pieces.
    const std::string body(40, 'x');
    LoopbackServer trickling([&](const std::string&) { return LoopbackServer::Answer(200, body); },
                             false, 50ms);
    HttpHandler http(calls, 300ms);
    Listen(http);
    http.Post(trickling.Url("/slow"));
    EXPECT_THAT(Await(2), ElementsAre("timeout", "failed"));
}

TEST_F(WebTest, UploadIsOneMultipartFormWhoseHeadersAPathCannotBreak) {
    // The zero byte in the middle shows that the file is sent by its length and not as text that
    // ends at the first zero.
    const std::string bytes = std::string(3000, 'x') + '\0' + "end";
    Files::Replace(TempFolder() + "/a.bin", bytes);
    Files::Replace(TempFolder() + "/b\"\r\nEvil: 1", "二");
    HttpHandler http(calls);
    // A file that cannot be read throws before anything is sent, which is why the server has seen
    // exactly one request below.
    EXPECT_THROW(http.Post(server.Url("/up"), {TempFolder() + "/none"}), std::system_error);
    http.Post(server.Url("/up"), {TempFolder() + "/a.bin", TempFolder() + "/b\"\r\nEvil: 1"});
    Await(1);

    ASSERT_THAT(server.Requests(), ElementsAre(StartsWith("POST /up ")));
    const std::string request = server.Requests()[0];
    const std::string boundary =
        Split(Split(request, "multipart/form-data; boundary=").at(1), "\r\n")[0];
    EXPECT_THAT(boundary, MatchesRegex("-{28}[0-9a-f]{15}"));
    const auto header = [&](const std::string& name) {
        return "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; " +
               "filename=\"" + TempFolder() + name +
               "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
    };
    // The + 4 skips the blank line that ends the request headers. In the file name the quote
    // becomes %22 and the line break %0D%0A, so the name cannot end its header line and start
    // another.
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), header("/a.bin") + bytes +
                                                                header("/b%22%0D%0AEvil: 1") +
                                                                "二\r\n--" + boundary + "--");
}

TEST_F(WebTest, RoutinesFetchPostAndFollowRedirects) {
    const Ref<GlimtWebHandler> web = GlimtWebHandler::Instance();
    WebForm form;
    form.AddField("name", "a&b 石");
    form.AddField("level", "3");
    web->Post(server.Url("/made"), form, Noting());
    // Waits for the form alone, so that it is certain to be request 0 when its text is checked at
    // the end.
    Await(1);
    web->Get(server.Url("/to//page"), Noting());
    web->GetContents(server.Url("/page"), Noting());
    web->DownloadAssetBundle(server.Url("/bundle"), [&](bool good, auto bundle) {
        calls->Note(good ? *bundle->Find("Note.bytes") : "");
    });
    // The last three requests run side by side and may finish in any order.
    EXPECT_THAT(Await(4), UnorderedElementsAre("True hello", "True hello", "True hello", "packed"));
    EXPECT_THAT(server.Requests().at(0),
                AllOf(StartsWith("POST /made "), HasSubstr("x-www-form-urlencoded"),
                      EndsWith("\r\n\r\nname=a%26b%20%E7%9F%B3&level=3")));
}

TEST_F(WebTest, EveryFailureOfARoutineReportsFalseOnce) {
    const Ref<GlimtWebHandler> web = GlimtWebHandler::Instance();
    // The server is a temporary that is gone at the end of this statement, which leaves a URL
    // where nobody listens.
    const std::string unreachable = LoopbackServer(Site).Url("/");
    // Would note "bundle" if a failure still handed one over, so the expected "False " also proves
    // that the pointer is null.
    const auto noteBundle = [&](bool good, auto bundle) { Noting()(good, bundle ? "bundle" : ""); };
    ExpectError("Get HTTP Errors:HTTP status 404");
    web->Get(server.Url("/missing"), Noting());
    ExpectError("Post HTTP Errors:");
    web->Post(unreachable, {}, Noting());
    ExpectError("Get Contents HTTP Errors: network error");
    web->GetContents(server.Url("/missing"), Noting());
    ExpectError("Download assetbundle HTTP Errors: network error");
    web->DownloadAssetBundle(unreachable, noteBundle);
    ExpectError("is not an asset bundle");
    // The download itself succeeds with status 200; it is the text "hello" that cannot be
    // unpacked.
    web->DownloadAssetBundle(server.Url("/page"), noteBundle);
    EXPECT_THAT(Await(5), AllOf(SizeIs(5), Each("False ")));
}

TEST_F(WebTest, UntrustedCertificatesAndOtherProtocolsAreRefused) {
    const LoopbackServer impostor(Site, true);
    Files::Replace(TempFolder() + "/secret", "secret");
    const std::string file = "file://" + TempFolder() + "/secret";
    const std::pair<std::string, const char*> cases[] = {
        {impostor.Url("/page"), "certificate"},
        {file, "Unsupported protocol"},
        {server.Url("/to/" + file), "Unsupported protocol"},
        {server.Url("/to/ftp://127.0.0.1/"), "Unsupported protocol"},
    };
    for (const auto& [url, reason] : cases) {
        WebRequest request({url});
        RunUntilReally([&] { return request.Poll(); });
        EXPECT_THAT(request.Response().error, HasSubstr(reason)) << url;
    }
    // The connection breaks off at the certificate, before a request is sent.
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

}  // namespace
}  // namespace dralm

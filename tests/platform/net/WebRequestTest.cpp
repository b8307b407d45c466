/*
 * Runs web requests against a loopback HTTP server and against files in a scratch assets folder,
 * and checks the result, status, body and error text. Finish sends a request and polls it until it
 * is done, and Fetch does the same for a path on the server. Each server route plays one kind of
 * answer, and the limits it runs into come from the RequestOptions given to that request.
 */
#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/engine/Debug.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;
using net::RequestOptions;
using net::WebRequest;
using Result = WebRequest::Result;

namespace {

// Short limits, so that a silent server costs the suite half a second even under parallel runs.
RequestOptions Quick() {
    RequestOptions options;
    options.connectTimeoutSeconds = 2.0;
    options.timeoutSeconds = 5.0;
    return options;
}

// Sends the request and waits for it in real time, as the frame loop would poll it.
std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
    request->SendWebRequest();
    // Far beyond the 5 seconds that Quick allows, so it is reached only when a request ignores its
    // own limit. The test then fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // An ASSERT would not compile here, because it returns without a value and this function has
    // one to return.
    EXPECT_TRUE(request->isDone());
    return request;
}

class WebRequestTest : public ::testing::Test {
protected:
    LoopbackServer http;

    // All routes are added before the server starts, so no request can find one missing. If the
    // start fails, the fatal ASSERT keeps the test body from running.
    void SetUp() override {
        http.server.Get("/feed", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("spliting[{head}]#FS[{/head}]", "text/plain");
        });
        http.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        http.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("internal error page", "text/html");
        });
        // Gives no answer while it is held, so the client's time limit or Dispose has to end the
        // request.
        http.server.Get("/silent", [this](const httplib::Request&, httplib::Response&) { http.Hold(); });
        // Promises 10000 bytes, sends 1000 and hangs up.
        http.server.Get("/dropped", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(10000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                // The provider is called again for the remaining 9000 bytes, and returning false
                // makes httplib give up on the response.
                if (offset > 0) return false;
                const std::string part(1000, 'x');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        http.server.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            // The length is announced up front, so the client can tell from the headers that 4096
            // bytes are over a limit of 1024.
            res.set_content(std::string(4096, 'y'), "text/plain");
        });
        // No length up front: found too large only while it arrives.
        http.server.Get("/large-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // Eight pieces of 512 bytes make 4096. A limit of 1024 is passed with the third
                // piece, at 1536 bytes.
                if (offset >= 4096) {
                    sink.done();
                    return true;
                }
                const std::string part(512, 'z');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        // Points back to itself, so only the client's redirect limit ends it.
        http.server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        http.server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            // Leads from HTTP to a local file, which the client must refuse to follow.
            res.set_redirect("file:///etc/hostname");
        });
        // /hops/N redirects N more times, then answers.
        http.server.Get(R"(/hops/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The pattern lets only digits through. "/hops/2" leads to "/hops/1" and then
            // "/hops/0", which answers after two redirects.
            const int left = std::stoi(req.matches[1]);
            if (left == 0)
                res.set_content("arrived", "text/plain");
            else
                res.set_redirect("/hops/" + std::to_string(left - 1));
        });
        ASSERT_TRUE(http.Start());
    }

    std::shared_ptr<WebRequest> Fetch(const std::string& path, RequestOptions options = Quick()) {
        return Finish(WebRequest::Get(http.Url(path), options));
    }

    static std::string Text(const WebRequest& request) {
        return std::string(request.data().begin(), request.data().end());
    }
};

TEST_F(WebRequestTest, AGoodAnswerGivesItsBodyAndStatus) {
    const auto request = Fetch("/feed");
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(Text(*request), "spliting[{head}]#FS[{/head}]");
    EXPECT_TRUE(request->error().empty());
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
}

TEST_F(WebRequestTest, FailuresComeBackAsErrorsWithTheirReason) {
    struct Case {
        const char* path;
        double timeoutSeconds;
        std::size_t maxBodyBytes;
        Result result;
        // Stays 0 when no answer came. A request that fails later keeps the status it had
        // received, such as 200 for a dropped body or 302 for a refused redirect.
        long status;
        const char* reason;
    };
    // 1 << 20 is 1 MiB, far above the bodies sent, so only the rows with 1024 meet the size limit.
    // The silent route gets 0.3 seconds because that time is waited out in full. "/hops/6" asks
    // for one redirect more than the five allowed.
    const Case cases[] = {
        {"/missing", 5.0, 1 << 20, Result::ProtocolError, 404, "HTTP status 404"},
        {"/broken", 5.0, 1 << 20, Result::ProtocolError, 500, "HTTP status 500"},
        {"/silent", 0.3, 1 << 20, Result::ConnectionError, 0, "timed out"},
        {"/dropped", 5.0, 1 << 20, Result::ConnectionError, 200, "transfer closed"},
        {"/large", 5.0, 1024, Result::DataProcessingError, 200, "larger than the 1024-byte limit"},
        {"/large-chunked", 5.0, 1024, Result::DataProcessingError, 200, "larger than the 1024-byte limit"},
        {"/loop", 5.0, 1 << 20, Result::ConnectionError, 302, "redirects"},
        {"/to-file", 5.0, 1 << 20, Result::ConnectionError, 302, "file"},
        {"/hops/6", 5.0, 1 << 20, Result::ConnectionError, 302, "redirects"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message logged by one cannot count for the next.
        engine::LogCapture log;
        RequestOptions options = Quick();
        options.timeoutSeconds = c.timeoutSeconds;
        options.maxBodyBytes = c.maxBodyBytes;
        const auto request = Fetch(c.path, options);
        EXPECT_EQ(request->result(), c.result) << c.path;
        EXPECT_EQ(request->responseCode(), c.status) << c.path;
        EXPECT_NE(request->error().find(c.reason), std::string::npos) << c.path << ": " << request->error();
        // Bytes did arrive in some cases, such as the error page of "/broken" and the first 1000
        // of "/dropped", but a failed request must not hand them out.
        EXPECT_TRUE(request->data().empty()) << c.path;
        // Only the size limit is a setting the log must point at; the rest are the caller's to log.
        EXPECT_EQ(log.Contains("net.max_body_bytes"), c.result == Result::DataProcessingError) << c.path;
    }
}

TEST_F(WebRequestTest, FiveRedirectsAreFollowed) {
    // The most that is allowed; the table above shows that six fail.
    const auto request = Fetch("/hops/5");
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(Text(*request), "arrived");
}

TEST_F(WebRequestTest, DisposingEndsATransferThatIsStillWaiting) {
    RequestOptions patient = Quick();
    // Much longer than the test takes, so the end seen below cannot be a timeout.
    patient.timeoutSeconds = 60.0;
    const auto request = WebRequest::Get(http.Url("/silent"), patient);
    request->SendWebRequest();
    // Time for the transfer to get under way, so that Dispose meets a request that is waiting on
    // the server.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    request->Dispose();
    // Checked without polling: the request has to be finished by the time Dispose returns.
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error().find("cancelled"), std::string::npos) << request->error();
}

// Asset addresses need no server, so this test does without the fixture.
TEST(WebRequestAddressTest, AssetAddressesReadFilesBelowTheAssetsRootOnly) {
    // The secret lies beside the assets root, inside a scratch folder of this run's own.
    const test_support::ScratchDir scratch("webrequest");
    const fs::path root = scratch / "assets";
    fs::create_directories(root / "houseads");
    std::ofstream(root / "houseads" / "feed.txt") << "the sample feed";
    std::ofstream(root / "big.txt") << std::string(2048, 'b');
    std::ofstream(root.parent_path() / "webrequest-secret.txt") << "not for the game";

    struct Case {
        std::string url;
        Result result;
        const char* body;
        const char* reason;
    };
    // The scheme is matched whatever its case. The path must stay below the root once its ".."
    // parts are worked out: "houseads/../../" goes down one folder and up two, which ends beside
    // the root. An absolute path is refused even when it names a file inside the root, and a
    // folder counts as not found. Addresses with another scheme, or with none, are turned away as
    // unsupported.
    const Case cases[] = {
        {"asset:houseads/feed.txt", Result::Success, "the sample feed", ""},
        {"ASSET:houseads/feed.txt", Result::Success, "the sample feed", ""},
        {"asset:../webrequest-secret.txt", Result::ConnectionError, "", "refused"},
        {"asset:houseads/../../webrequest-secret.txt", Result::ConnectionError, "", "refused"},
        {"asset:" + (root / "houseads" / "feed.txt").string(), Result::ConnectionError, "", "refused"},
        {"asset:", Result::ConnectionError, "", "refused"},
        {"asset:houseads", Result::ConnectionError, "", "not found"},
        {"asset:houseads/none.txt", Result::ConnectionError, "", "not found"},
        {"asset:big.txt", Result::DataProcessingError, "", "1024-byte limit"},
        {"file://" + (root / "houseads" / "feed.txt").string(), Result::ConnectionError, "", "unsupported address"},
        {"ftp://127.0.0.1/feed.txt", Result::ConnectionError, "", "unsupported address"},
        {"houseads/feed.txt", Result::ConnectionError, "", "unsupported address"},
    };
    RequestOptions options = Quick();
    options.assetsRoot = root;
    // big.txt holds 2048 bytes, twice this limit, while the feed file fits easily.
    options.maxBodyBytes = 1024;
    for (const Case& c : cases) {
        const auto request = Finish(WebRequest::Get(c.url, options));
        EXPECT_EQ(request->result(), c.result) << c.url;
        EXPECT_EQ(std::string(request->data().begin(), request->data().end()), c.body) << c.url;
        EXPECT_NE(request->error().find(c.reason), std::string::npos) << c.url << ": " << request->error();
        // A file that was read reports 200 like a good HTTP answer. The oversized one reports 0,
        // unlike an oversized HTTP body, which keeps its 200.
        EXPECT_EQ(request->responseCode(), c.result == Result::Success ? 200 : 0) << c.url;
    }
}

}  // namespace

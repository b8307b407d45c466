/*
 * Runs one GET on its own thread and passes the outcome on through a Handoff. SendWebRequest
 * starts the thread, Run picks Fetch or ReadAsset by the address's scheme, and both end in Finish,
 * which settles the result, the error text and the body. During an HTTP transfer libcurl calls
 * OnBody to fill data_ and OnProgress to report progress and look at abort_. That flag is how
 * another thread stops the transfer. The outcome fields belong to the transfer's thread until the
 * request is done, so result() and responseCode() check isDone() first.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/app/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/rng/Streams.h"
#include "platform/timing/RunClock.h"

namespace net {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAssetScheme = "asset:";

// `prefix` must be lower case, since only `text` is lowered: "ASSET:cars" matches "asset:".
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char expected, char c) { return std::tolower(static_cast<unsigned char>(c)) == expected; });
}

std::string CapText(std::size_t cap) {
    return "the response body is larger than the " + std::to_string(cap) + "-byte limit (setting net.max_body_bytes)";
}

// libcurl wants its global set-up once, before any transfer thread uses it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the two libcurl callbacks share through their user pointer. It refers to the request's own
// fields, so bytes land straight in data_.
struct Sink {
    std::vector<std::uint8_t>& body;
    std::size_t cap;
    const std::atomic<bool>& abort;
    engine::AsyncOperation& operation;
    // Tells a body over the limit apart from other write errors, which libcurl reports with the
    // same code.
    bool overCap = false;
};

// Bodies without a length header are only found too large while they arrive: refusing the
// chunk that crosses the limit ends the transfer before it is stored.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t n = size * count;
    // The body never grows past the cap, so this subtraction cannot wrap. With a cap of 10 and 8
    // bytes held, a chunk of 2 is kept and one of 3 refused.
    if (n > sink.cap - sink.body.size()) {
        sink.overCap = true;
        // Taking fewer bytes than were offered makes libcurl fail the transfer.
        return 0;
    }
    sink.body.insert(sink.body.end(), data, data + n);
    return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& sink = *static_cast<Sink*>(user);
    // The total is 0 while the length is unknown, so progress then stays where it is and nothing
    // is divided by zero. 50 of 200 bytes gives 0.2475, and a full download stops at 0.99, short
    // of done.
    if (total > 0) sink.operation.SetProgress(0.99f * static_cast<float>(now) / static_cast<float>(total));
    // A non-zero return makes libcurl end with CURLE_ABORTED_BY_CALLBACK.
    return sink.abort.load() ? 1 : 0;
}

// A relative, "/"-separated path that stays below the root, or empty.
fs::path BelowRoot(const fs::path& root, std::string_view name) {
    const fs::path relative(name);
    // Joining a path that has its own root would replace `root` instead of extending it.
    if (name.empty() || relative.has_root_name() || relative.has_root_directory()) return {};
    for (const fs::path& part : relative)
        if (part == ".." || part == ".") return {};
    return root / relative;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, RequestOptions options) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(options)));
}

WebRequest::WebRequest(std::string url, RequestOptions options) : url_(std::move(url)), options_(std::move(options)) {}

WebRequest::~WebRequest() { Dispose(); }

std::shared_ptr<engine::AsyncOperation> WebRequest::SendWebRequest() {
    if (!sent_) {
        sent_ = true;
        // A lockstep run stands in for the network's own latency with one from the seed.
        const double latency =
            timing::RunClock::Lockstep() ? rng::Streams::Named("web requests").Range(0.2f, 1.0f) : 0.0;
        // Must exist before the thread starts, because the thread uses it. The callback reads
        // failure_ when it runs, so it gets what Finish stored.
        handoff_ = std::make_unique<timing::Handoff>(latency, [this] { Complete(failure_); });
        thread_ = std::thread([this] { handoff_->Run([this] { Run(); }); });
    }
    return shared_from_this();
}

// The flag is raised before the join, so a running HTTP transfer stops at its next progress call.
// A repeated call, or one before sending, finds no thread to join and returns at once.
void WebRequest::Dispose() {
    abort_.store(true);
    if (thread_.joinable()) thread_.join();
}

// What went wrong, by its class only: libcurl's own error text names the host and the port, and
// addresses are never logged or shown (the feed's is a protected string).
std::string WebRequest::FailureClass(int curlCode) {
    switch (static_cast<CURLcode>(curlCode)) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "the server's name could not be resolved";
        case CURLE_COULDNT_CONNECT: return "the server could not be reached";
        case CURLE_OPERATION_TIMEDOUT: return "the request timed out";
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING: return "the transfer closed before the whole answer arrived";
        case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "a redirect to an address that is not http or https (a file, another protocol)";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE: return "the secure connection could not be made";
        default:
            // This is libcurl's fixed text for the code, which holds no host or port.
            return std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode))) + " (libcurl error " +
                   std::to_string(curlCode) + ")";
    }
}

// The last step of every path through Run. Anything but Success drops the bytes gathered so far,
// so half a body or the page sent with a 404 is not kept as data.
void WebRequest::Finish(Result result, std::string error) {
    result_ = result;
    if (result != Result::Success) data_.clear();
    failure_ = std::move(error);
}

void WebRequest::Run() {
    if (StartsWithNoCase(url_, kAssetScheme))
        ReadAsset();
    else if (StartsWithNoCase(url_, "http://") || StartsWithNoCase(url_, "https://"))
        Fetch();
    else
        Finish(Result::ConnectionError, "unsupported address: only http://, https:// and asset: addresses are fetched");
}

void WebRequest::Fetch() {
    InitCurlOnce();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        Finish(Result::ConnectionError, "the HTTP client could not be created");
        return;
    }
    Sink sink{data_, options_.maxBodyBytes, abort_, *this};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url_.c_str());
    // This list covers the first address; the next one covers redirects.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
    // libcurl takes whole milliseconds: 2.5 seconds becomes 2500.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeoutSeconds * 1000.0));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeoutSeconds * 1000.0));
    // Ends the transfer early when the announced length is already over the limit; OnBody catches
    // bodies that announce none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for timeouts, which do not mix with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "BrimvaleDrive/1.0");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    // Progress calls are off by default. Without them abort_ would go unread and Dispose would
    // wait out the whole transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &sink);

    const CURLcode code = curl_easy_perform(h);
    // Read after failures too, so an error result can still carry a status; it is 0 if no response
    // came.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &responseCode_);
    // Tested before the general error branch, since a refused chunk also returns an error code and
    // would pass for a connection failure.
    if (sink.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        engine::Debug::LogError("HTTP GET stopped: " + CapText(options_.maxBodyBytes));
        Finish(Result::DataProcessingError, CapText(options_.maxBodyBytes));
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        Finish(Result::ConnectionError, "the request was cancelled");
    } else if (code != CURLE_OK) {
        Finish(Result::ConnectionError, FailureClass(code));
    } else if (responseCode_ >= 400) {
        // libcurl counts an answer such as 404 as a completed transfer, so the status needs its
        // own test.
        Finish(Result::ProtocolError, "HTTP status " + std::to_string(responseCode_));
    } else {
        Finish(Result::Success, {});
    }
}

void WebRequest::ReadAsset() {
    const std::string_view name = std::string_view(url_).substr(kAssetScheme.size());
    const fs::path root = options_.assetsRoot.empty() ? app::Assets::Root() : options_.assetsRoot;
    const fs::path file = BelowRoot(root, name);
    if (file.empty()) {
        Finish(Result::ConnectionError, "asset address refused: it must be a relative path below the assets folder");
        return;
    }
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // A folder is refused just like a missing file.
    if (ec || !fs::is_regular_file(file, ec)) {
        Finish(Result::ConnectionError, "asset not found");
        return;
    }
    // Tested before the buffer is sized, so an oversized file costs no memory.
    if (size > options_.maxBodyBytes) {
        engine::Debug::LogError("Asset read stopped: " + CapText(options_.maxBodyBytes));
        Finish(Result::DataProcessingError, CapText(options_.maxBodyBytes));
        return;
    }
    std::ifstream in(file, std::ios::binary);
    data_.resize(static_cast<std::size_t>(size));
    // A file that shrank after it was measured gives a short read and fails here.
    if (!in.read(reinterpret_cast<char*>(data_.data()), static_cast<std::streamsize>(size))) {
        Finish(Result::ConnectionError, "asset could not be read");
        return;
    }
    // Set only after a full read, so a failed asset request keeps 0.
    responseCode_ = 200;
    Finish(Result::Success, {});
}

}  // namespace net

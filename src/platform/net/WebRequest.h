#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/net/RequestOptions.h"
#include "platform/timing/Handoff.h"

namespace net {

// One HTTP GET, run on a thread of its own so the frame loop never waits on the network. A
// routine sends it and awaits it like any other asynchronous operation:
//   auto request = net::WebRequest::Get(address);
//   co_await engine::Await(request->SendWebRequest());
//   if (request->result() == net::WebRequest::Result::Success) Use(request->data());
// Addresses: http:// and https:// (redirects are followed only to http and https, at most
// maxRedirects of them, so a server cannot send the game to a file or another protocol), and
// "asset:relative/path" for a file below the assets root (the shipped sample feed), which never
// leaves that folder. Everything the request produced is read on the main thread once isDone.
// In a lockstep run the answer is handed on at a due time on the run clock (timing::Handoff), a
// latency drawn from the run's seed, so the game sees it at the same game time on any machine.
class WebRequest : public engine::AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result {
        InProgress,
        Success,
        // No answer: refused, timed out, cut off, too many redirects, an address we do not fetch.
        ConnectionError,
        // The server answered with a status of 400 or more.
        ProtocolError,
        // The answer was refused: its body is larger than the limit.
        DataProcessingError,
    };

    static std::shared_ptr<WebRequest> Get(std::string url, RequestOptions options = RequestOptions::FromSettings());
    // Stops a transfer still running and waits for its thread.
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the transfer (once; later calls change nothing) and returns the operation to await.
    std::shared_ptr<engine::AsyncOperation> SendWebRequest();
    // Ends the transfer early and waits for its thread; the request completes as an error.
    void Dispose();

    const std::string& url() const { return url_; }
    // Valid once isDone(). error() (of AsyncOperation) says what went wrong.
    Result result() const { return isDone() ? result_ : Result::InProgress; }
    // The final HTTP status, 0 when no answer came (and for asset addresses, 200 once read).
    long responseCode() const { return isDone() ? responseCode_ : 0; }
    // The body of a successful request; empty otherwise.
    const std::vector<std::uint8_t>& data() const { return data_; }

private:
    WebRequest(std::string url, RequestOptions options);
    void Run();
    void Finish(Result result, std::string error);
    static std::string FailureClass(int curlCode);
    void Fetch();
    void ReadAsset();

    std::string url_;
    RequestOptions options_;
    std::string failure_;  // written by the transfer's thread before it is handed on
    std::unique_ptr<timing::Handoff> handoff_;
    std::thread thread_;
    std::atomic<bool> abort_{false};
    bool sent_ = false;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace net

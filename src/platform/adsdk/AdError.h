#pragma once
#include <string>
#include <utility>

namespace adsdk {

// Why a load or a presentation failed: a code, the network's message text and where it came from.
class AdError {
public:
    static constexpr int kInternalError = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    static constexpr int kAdAlreadyUsed = 4;
    static constexpr int kAdExpired = 5;
    static constexpr int kAnotherAdShowing = 6;

    AdError(int code, std::string message, std::string domain = "adsdk")
        : code_(code), message_(std::move(message)), domain_(std::move(domain)) {}

    int GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }
    const std::string& GetDomain() const { return domain_; }

private:
    int code_;
    std::string message_;
    std::string domain_;
};

}  // namespace adsdk

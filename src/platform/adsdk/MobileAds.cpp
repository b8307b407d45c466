/*
 * Holds one request configuration for the whole process, copied in and out under a mutex so that
 * no reader sees it half written.
 */
#include "platform/adsdk/MobileAds.h"

#include <mutex>

namespace adsdk {

namespace {
struct Global {
    std::mutex mutex;
    RequestConfiguration configuration;
};
// Built on first use, so callers need no set-up order.
Global& State() {
    static Global global;
    return global;
}
}  // namespace

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard lock(State().mutex);
    State().configuration = configuration;
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    std::lock_guard lock(State().mutex);
    return State().configuration;
}

}  // namespace adsdk

/*
 * Keeps the one installed store behind a lock; Current returns a shared copy, so a caller's store
 * outlives a replacement by Install.
 */
#include "platform/iap/Store.h"

#include <mutex>

namespace iap {

namespace {

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

std::shared_ptr<Store>& Installed() {
    static std::shared_ptr<Store> store;
    return store;
}

}  // namespace

void Store::Install(std::shared_ptr<Store> store) {
    std::lock_guard lock(Guard());
    Installed() = std::move(store);
}

std::shared_ptr<Store> Store::Current() {
    std::lock_guard lock(Guard());
    return Installed();
}

}  // namespace iap

/*
 * Keeps a bounded queue of started sounds: new ones join at the back, the oldest drop off the
 * front, and the total still counts those dropped.
 */
#include "platform/audio/AudioLog.h"

#include <algorithm>

namespace audio {

void AudioLog::Add(PlayRecord record) {
    entries_.push_back(std::move(record));
    ++total_;
    Trim();
}

size_t AudioLog::CountOf(std::string_view clip) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [clip](const PlayRecord& r) { return r.clip == clip; }));
}

void AudioLog::Clear() {
    entries_.clear();
    total_ = 0;
}

void AudioLog::SetCapacity(size_t capacity) {
    // A capacity of 0 becomes 1, so Last has an entry after an Add.
    capacity_ = std::max<size_t>(capacity, 1);
    Trim();
}

void AudioLog::Trim() {
    while (entries_.size() > capacity_) entries_.pop_front();
}

}  // namespace audio

/*
 * Records started sounds in a ring that grows by push_back up to its capacity and then overwrites
 * the slot at first_. Until it is full first_ stays 0, so indexing from first_ gives oldest-first
 * order in both phases.
 */
#include "platform/audio/AudioLog.h"

#include <algorithm>
#include <utility>

namespace audio {

void AudioLog::Add(PlayRecord record) {
    ++total_;
    if (ring_.size() < capacity_) {
        if (ring_.capacity() < capacity_) ring_.reserve(capacity_);
        ring_.push_back(std::move(record));
        return;
    }
    // Full: the oldest goes, its strings' storage taking the new names.
    PlayRecord& slot = ring_[first_];
    slot.clip.assign(record.clip);
    slot.source.assign(record.source);
    slot.position = record.position;
    slot.volume = record.volume;
    slot.time = record.time;
    slot.kind = record.kind;
    // The next slot now holds the oldest entry; with three slots first_ runs 0, 1, 2, 0.
    first_ = (first_ + 1) % ring_.size();
}

std::vector<PlayRecord> AudioLog::entries() const {
    std::vector<PlayRecord> in;
    in.reserve(ring_.size());
    for (size_t i = 0; i < ring_.size(); ++i) in.push_back((*this)[i]);
    return in;
}

size_t AudioLog::CountOf(std::string_view clip) const {
    return static_cast<size_t>(
        std::count_if(ring_.begin(), ring_.end(), [clip](const PlayRecord& r) { return r.clip == clip; }));
}

void AudioLog::Clear() {
    ring_.clear();
    first_ = 0;
    total_ = 0;
}

// The newest `capacity` entries stay, in their order.
void AudioLog::SetCapacity(size_t capacity) {
    // At least one slot is needed: with capacity 0, Add would index an empty ring.
    capacity_ = std::max<size_t>(capacity, 1);
    // Puts the oldest entry at index 0, so that the erase below drops the oldest and a raised
    // capacity lets Add append in order. Slots D B C with first_ 1 become B C D, and capacity 2
    // then leaves C D.
    std::rotate(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(first_), ring_.end());
    first_ = 0;
    if (ring_.size() > capacity_)
        ring_.erase(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(ring_.size() - capacity_));
}

}  // namespace audio

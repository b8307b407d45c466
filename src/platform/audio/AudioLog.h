#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector3.h"

namespace audio {

// How a sound was started.
enum class PlayKind { Play, OneShot, AtPoint };

// One sound that started: what, from where, how loud and when.
struct PlayRecord {
    std::string clip;
    std::string source;        // name of the source's object
    engine::Vector3 position;  // world position of the source when it started
    float volume = 0.0f;       // source volume x one-shot scale x listener volume (0 when muted)
    float time = 0.0f;         // game time when it started
    PlayKind kind = PlayKind::Play;
};

// What played, newest last. Headless this is how the game is heard: tests and the autoplay read
// it. It keeps the most recent entries only, so a long soak run does not grow without end: a
// ring whose room is made at the first sound and whose records are written over in place once
// it is full, so a sound mid-drive takes nothing from the heap.
class AudioLog {
public:
    static constexpr size_t kDefaultCapacity = 4096;

    void Add(PlayRecord record);
    // The kept entries, oldest first.
    size_t size() const { return ring_.size(); }
    std::vector<PlayRecord> entries() const;  // a copy, for a look at all of them
    const PlayRecord& operator[](size_t i) const { return ring_[(first_ + i) % ring_.size()]; }
    // Every sound started since the log was cleared, including those no longer kept.
    size_t total() const { return total_; }
    size_t CountOf(std::string_view clip) const;
    const PlayRecord* Last() const { return ring_.empty() ? nullptr : &(*this)[ring_.size() - 1]; }
    void Clear();

    size_t capacity() const { return capacity_; }
    void SetCapacity(size_t capacity);

private:
    std::vector<PlayRecord> ring_;
    size_t first_ = 0;  // the oldest entry's slot once the ring is full
    size_t total_ = 0;
    size_t capacity_ = kDefaultCapacity;
};

}  // namespace audio

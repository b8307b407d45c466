#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/Vector3.h"

namespace audio {

// How a sound was started.
enum class PlayKind { Play, OneShot, AtPoint };

// One sound that started: what, from where, how loud and when.
struct PlayRecord {
    std::string clip;
    std::string source;          // name of the source's object
    engine::Vector3 position;    // world position of the source when it started
    float volume = 0.0f;         // source volume x one-shot scale x listener volume (0 when muted)
    float time = 0.0f;           // game time when it started
    PlayKind kind = PlayKind::Play;
};

// What played, newest last. Headless this is how the game is heard: tests and the autoplay read
// it. It keeps the most recent entries only, so a long soak run does not grow without end.
class AudioLog {
public:
    static constexpr size_t kDefaultCapacity = 4096;

    void Add(PlayRecord record);
    const std::deque<PlayRecord>& entries() const { return entries_; }
    // Every sound started since the log was cleared, including those no longer kept.
    size_t total() const { return total_; }
    size_t CountOf(std::string_view clip) const;
    const PlayRecord* Last() const { return entries_.empty() ? nullptr : &entries_.back(); }
    void Clear();

    size_t capacity() const { return capacity_; }
    void SetCapacity(size_t capacity);

private:
    void Trim();
    std::deque<PlayRecord> entries_;
    size_t total_ = 0;
    size_t capacity_ = kDefaultCapacity;
};

}  // namespace audio

#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"

// Folds a run of one log line into the line and a count: a sample taken every half second would
// otherwise bury everything else a session logs. The first of a run is written at once, so a
// crash keeps it; the count follows when another line comes or the log closes.
class RepeatedLines {
public:
    using Writer = std::function<void(engine::LogType, std::string_view)>;
    explicit RepeatedLines(Writer write);

    void Add(engine::LogType type, std::string_view line);
    void Flush();  // writes the count of the run in progress, if it repeated

private:
    Writer write_;
    engine::LogType type_ = engine::LogType::Log;
    std::string last_;
    bool any_ = false;
    long repeats_ = 0;
};

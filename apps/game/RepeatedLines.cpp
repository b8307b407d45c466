/*
 * Compares each line with the one before it and sends a pending count to the writer ahead of the
 * next different line.
 */
#include "RepeatedLines.h"

RepeatedLines::RepeatedLines(Writer write) : write_(std::move(write)) {}

void RepeatedLines::Add(engine::LogType type, std::string_view line) {
    if (any_ && type == type_ && line == last_) {
        ++repeats_;
        return;
    }
    // Flush still needs the old type_ and last_, so it runs before they change.
    Flush();
    any_ = true;
    type_ = type;
    last_.assign(line);
    write_(type, line);
}

void RepeatedLines::Flush() {
    if (repeats_ == 0) return;
    write_(type_, last_ + " (repeated " + std::to_string(repeats_) + (repeats_ == 1 ? " time)" : " times)"));
    repeats_ = 0;
}

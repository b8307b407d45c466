/*
 * Builds the one-line message handed to std::runtime_error and keeps its parts for callers.
 */
#include "platform/json/ReadError.h"

namespace json {

namespace {

std::string Describe(const std::string& source, std::size_t line, std::size_t column, const std::string& reason) {
    if (line == 0) return source + ": " + reason;
    return source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reason;
}

}  // namespace

// The base is initialised first, so Describe reads source and reason before they are moved into
// the members.
ReadError::ReadError(std::string source, std::size_t line, std::size_t column, std::size_t byte, std::string reason)
    : std::runtime_error(Describe(source, line, column, reason)),
      source_(std::move(source)),
      line_(line),
      column_(column),
      byte_(byte),
      reason_(std::move(reason)) {}

}  // namespace json

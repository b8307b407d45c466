#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace json {

// Why a JSON text could not be read, and where. The message names the source and the place
// only, never the text around it: settings files hold secrets.
class ReadError : public std::runtime_error {
public:
    // line and column count from 1; both 0 when the fault is not at a place in the text (a file
    // that cannot be opened, or one over the size limit).
    ReadError(std::string source, std::size_t line, std::size_t column, std::size_t byte, std::string reason);

    const std::string& source() const { return source_; }
    std::size_t line() const { return line_; }
    std::size_t column() const { return column_; }
    std::size_t byte() const { return byte_; }
    const std::string& reason() const { return reason_; }

private:
    std::string source_;
    std::size_t line_;
    std::size_t column_;
    std::size_t byte_;
    std::string reason_;
};

}  // namespace json

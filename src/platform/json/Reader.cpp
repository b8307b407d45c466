#include "platform/json/Reader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace json {

namespace {

// Builds the tree from the parser's events, refusing to open a level past the limit. The parser
// itself keeps its nesting on the heap, so only the tree's depth needs bounding.
class TreeBuilder {
public:
    explicit TreeBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Put(Value(nullptr)); }
    bool boolean(bool v) { return Put(Value(v)); }
    bool number_integer(Value::number_integer_t v) { return Put(Value(v)); }
    bool number_unsigned(Value::number_unsigned_t v) { return Put(Value(v)); }
    bool number_float(Value::number_float_t v, const std::string&) { return Put(Value(v)); }
    bool string(std::string& v) { return Put(Value(std::move(v))); }
    bool binary(Value::binary_t& v) { return Put(Value::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Value::object()); }
    bool start_array(std::size_t) { return Open(Value::array()); }
    bool key(std::string& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        errorByte_ = position;
        errorId_ = e.id;
        errorText_ = e.what();
        return false;
    }

    Value TakeRoot() { return std::move(root_); }
    bool tooDeep() const { return tooDeep_; }
    std::size_t errorByte() const { return errorByte_; }
    int errorId() const { return errorId_; }
    const std::string& errorText() const { return errorText_; }

private:
    bool Put(Value v) {
        Slot() = std::move(v);
        return true;
    }
    bool Open(Value container) {
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        Value& slot = Slot();
        slot = std::move(container);
        open_.push_back(&slot);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    // Where the next value goes. A pointer to it stays valid while it is open, since its parent
    // gets nothing else until it closes.
    Value& Slot() {
        if (open_.empty()) return root_;
        Value& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(nullptr);
            return parent.back();
        }
        return parent[key_];
    }

    int maxDepth_;
    Value root_;
    std::vector<Value*> open_;
    std::string key_;
    bool tooDeep_ = false;
    std::size_t errorByte_ = 0;
    int errorId_ = 0;
    std::string errorText_;
};

struct Place {
    std::size_t line = 1;
    std::size_t column = 1;
};

// Line and column of the byte at index.
Place PlaceOf(std::string_view text, std::size_t index) {
    Place place;
    for (std::size_t i = 0; i < index && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

// Index of the bracket that opens level maxDepth + 1. The parser accepted everything before it,
// so counting brackets outside strings finds the same one it stopped at.
std::size_t FirstTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// The parser's own words without the "last read" excerpt, which would copy file content
// (perhaps a secret) into the log.
std::string Reason(int id, const std::string& what) {
    constexpr int kNumberOverflow = 406;
    if (id == kNumberOverflow) return "number out of range";
    std::string reason = what;
    if (const auto column = reason.find(", column "); column != std::string::npos) {
        if (const auto colon = reason.find(": ", column); colon != std::string::npos) reason.erase(0, colon + 2);
    }
    if (const auto excerpt = reason.find("; last read:"); excerpt != std::string::npos) reason.erase(excerpt);
    return reason.empty() ? "not valid JSON" : reason;
}

ReadError ErrorAt(std::string_view text, std::string_view source, std::size_t index, std::string reason) {
    const Place place = PlaceOf(text, index);
    return ReadError(std::string(source), place.line, place.column, index, std::move(reason));
}

}  // namespace

Value Reader::Parse(std::string_view text, std::string_view source, const Limits& limits) {
    if (text.size() > limits.maxBytes)
        throw ReadError(std::string(source), 0, 0, 0, "is larger than " + std::to_string(limits.maxBytes) + " bytes");
    TreeBuilder builder(limits.maxDepth);
    if (Value::sax_parse(text.begin(), text.end(), &builder)) return builder.TakeRoot();
    if (builder.tooDeep())
        throw ErrorAt(text, source, FirstTooDeep(text, limits.maxDepth),
                      "nested deeper than " + std::to_string(limits.maxDepth) + " levels");
    // The parser reports how many bytes it had read: the fault is the last of them.
    const std::size_t read = builder.errorByte();
    throw ErrorAt(text, source, read == 0 ? 0 : read - 1, Reason(builder.errorId(), builder.errorText()));
}

Value Reader::ReadFile(const std::filesystem::path& file, const Limits& limits) {
    const std::string source = file.string();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec) throw ReadError(source, 0, 0, 0, "cannot be read (" + ec.message() + ")");
    if (!std::filesystem::is_regular_file(status)) throw ReadError(source, 0, 0, 0, "is not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReadError(source, 0, 0, 0, "cannot be opened");
    // One byte past the limit tells a file at the limit from one over it, even if it grows
    // while we read.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::string text(
        static_cast<std::size_t>(std::min<std::uintmax_t>(ec ? limits.maxBytes : size, limits.maxBytes)) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw ReadError(source, 0, 0, 0, "cannot be read");
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(text, source, limits);
}

}  // namespace json

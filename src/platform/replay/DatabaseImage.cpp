/*
 * Turns a SQLite database into a string of bytes through a read-only connection, and writes such a
 * string out as a file.
 */
#include "platform/replay/DatabaseImage.h"

#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace replay {

std::optional<std::string> DatabaseImage::Of(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must still be closed. It
    // is also needed below for the error message, so it lives until the function ends.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    sqlite3_int64 size = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        rc == SQLITE_OK ? sqlite3_serialize(raw, "main", &size, 0) : nullptr, sqlite3_free);
    if (!bytes)
        throw std::runtime_error(file.string() + " cannot be read: " + (raw ? sqlite3_errmsg(raw) : "no memory"));
    return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
}

void DatabaseImage::Write(const std::filesystem::path& file, const std::string& image) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
    // Closing flushes the buffered bytes, so the check comes after it; checked earlier, a full
    // disk could go unnoticed.
    out.close();
    if (!out) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace replay

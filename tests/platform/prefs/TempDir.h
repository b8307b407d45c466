#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ScratchDir.h"

namespace prefs_test {

// A fresh directory of the test's own, removed with everything in it at the end.
class TempDir : public test_support::ScratchDir {
public:
    TempDir() : ScratchDir("brimvale-prefs") {}
    std::filesystem::path File() const { return path() / "prefs.sqlite3"; }
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace prefs_test

#pragma once
// Helpers shared by the fuzz targets. Everything here is inline in a namespace, so each target
// still defines nothing global but its entry function.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Parsers log what they refuse; millions of such lines would only slow the fuzzer down.
inline void QuietLog() {
    static const bool quiet = [] {
        engine::Debug::SetQuiet(true);
        return true;
    }();
    (void)quiet;
}

// A broken promise of the code under test: crash, so the fuzzer keeps the input.
inline void Check(bool holds) {
    if (!holds) std::abort();
}

// A private folder for targets whose parser reads files, made once per process.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "brimvale-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

}  // namespace fuzz

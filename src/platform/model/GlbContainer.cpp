/*
 * Splits a binary glTF file into its JSON text and optional binary data by walking the header and
 * chunk headers in file order. Nothing is copied: the result holds views into the caller's bytes,
 * which must outlive it.
 */
#include "platform/model/GlbContainer.h"

namespace model {

namespace {

constexpr uint32_t kMagic = 0x46546C67;        // "glTF"
constexpr uint32_t kJsonChunk = 0x4E4F534A;    // "JSON"
constexpr uint32_t kBinaryChunk = 0x004E4942;  // "BIN\0"

// Builds a little-endian number byte by byte, whatever the machine's own byte order or the
// alignment. The caller must make sure that four bytes exist at that position.
uint32_t Word(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

std::nullopt_t Refuse(std::string* whyNot, std::string reason) {
    if (whyNot) *whyNot = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<GlbContainer> GlbContainer::Open(std::span<const uint8_t> bytes, std::string* whyNot) {
    // The 12-byte header plus the first chunk's 8-byte header make 20, so the fixed reads below
    // stay in range.
    if (bytes.size() < 20) return Refuse(whyNot, "too short for a binary glTF file");
    if (Word(bytes, 0) != kMagic) return Refuse(whyNot, "not a binary glTF file");
    if (Word(bytes, 4) != 2) return Refuse(whyNot, "glTF version " + std::to_string(Word(bytes, 4)) + " instead of 2");
    if (Word(bytes, 8) != bytes.size())
        return Refuse(whyNot, "its header gives " + std::to_string(Word(bytes, 8)) + " bytes but the file has " +
                                  std::to_string(bytes.size()));
    // Held in 64 bits so that adding 20 to a length near the 32-bit limit cannot wrap round and
    // pass the size test.
    const uint64_t jsonLength = Word(bytes, 12);
    if (Word(bytes, 16) != kJsonChunk) return Refuse(whyNot, "its first chunk is not JSON");
    if (jsonLength == 0 || 20 + jsonLength > bytes.size())
        return Refuse(whyNot, "its JSON chunk runs past the end of the file");
    GlbContainer glb;
    glb.json = std::string_view(reinterpret_cast<const char*>(bytes.data() + 20), static_cast<size_t>(jsonLength));
    const size_t rest = 20 + static_cast<size_t>(jsonLength);
    // A file that ends with its JSON is accepted, and its binary view stays empty.
    if (rest == bytes.size()) return glb;
    if (rest % 4 != 0) return Refuse(whyNot, "its chunks are not aligned to 4 bytes");
    if (rest + 8 > bytes.size()) return Refuse(whyNot, "a chunk header runs past the end of the file");
    const uint64_t binaryLength = Word(bytes, rest);
    if (Word(bytes, rest + 4) != kBinaryChunk) return Refuse(whyNot, "its second chunk is not binary data");
    // Chunks of other kinds may follow; readers leave them alone.
    if (rest + 8 + binaryLength > bytes.size()) return Refuse(whyNot, "its binary chunk runs past the end of the file");
    glb.binary = bytes.subspan(rest + 8, static_cast<size_t>(binaryLength));
    return glb;
}

}  // namespace model

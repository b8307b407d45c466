#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace crypto {

// The Rijndael block cipher for every block and key length of the design: 16, 20, 24, 28 or
// 32 bytes each (Nb, Nk = 4..8 words; Nr = max(Nb, Nk) + 6 rounds). With a 16-byte block it is
// AES; the game's protected strings use the 32-byte block with a 32-byte key, which AES lacks.
// Two ways to run it: 32-bit lookup tables built at compile time (every block length, every
// processor; the 32-byte block has rounds of its own), and for the 32-byte block the
// processor's AES instructions where it has them (x86's AES-NI, ARMv8's cryptography extension).
// Decryption uses the equivalent inverse cipher, so both directions cost the same.
class Rijndael {
public:
    enum class Path {
        Automatic,  // the setting "crypto.rijndael", whose default "auto" means the fastest here
        Tables,     // the portable lookup tables
        AesInstructions,
    };
    static constexpr const char* kPathSetting = "crypto.rijndael";

    // Throws CryptoError for a key or block length the cipher does not define, or when
    // AesInstructions is asked for where the processor lacks them.
    Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes, Path path = Path::Automatic);
    ~Rijndael();
    Rijndael(const Rijndael&) = default;
    Rijndael& operator=(const Rijndael&) = default;

    std::size_t BlockSize() const { return static_cast<std::size_t>(nb_) * 4; }
    int Rounds() const { return rounds_; }

    // One block of BlockSize() bytes; in and out may be the same buffer.
    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    // CBC decryption of `blocks` blocks: each decrypted block XORed with the cipher block before
    // it, `previous` (one block) before the first. The blocks are independent, so a path may
    // overlap their work. in and out may be the same buffer.
    void DecryptChained(const std::uint8_t* in, std::uint8_t* out, std::size_t blocks,
                        const std::uint8_t* previous) const;

    // The path this cipher runs on: never Automatic.
    Path path() const { return path_; }
    // Whether the AES instructions can run this block length on this processor.
    static bool AesInstructionsAvailable(std::size_t blockBytes);
    // What Automatic resolves to for this block length: "tables" or "aes" in the setting force
    // one path ("aes" falls back to the tables, with a warning, where the processor lacks it).
    static Path AutomaticPath(std::size_t blockBytes);

    // The expanded encryption key, Nb * (Nr + 1) words, each word's first key byte in its top bits.
    std::span<const std::uint32_t> RoundKeys() const;

    static constexpr std::size_t kMaxRoundKeyWords = 8 * 15;

private:
    void KeepKeyBytes();
    bool WideTables() const;  // the tables' own rounds of the 32-byte block

    int nb_ = 0;
    int rounds_ = 0;
    Path path_ = Path::Tables;
    std::array<std::uint32_t, kMaxRoundKeyWords> encryptKeys_{};
    std::array<std::uint32_t, kMaxRoundKeyWords> decryptKeys_{};
    // The same keys as bytes in block order, for the AES instructions (filled on that path only).
    alignas(16) std::array<std::uint8_t, 4 * kMaxRoundKeyWords> encryptKeyBytes_{};
    alignas(16) std::array<std::uint8_t, 4 * kMaxRoundKeyWords> decryptKeyBytes_{};
    // The same keys as pairs of words, for the tables' rounds of the 32-byte block (that path only).
    std::array<std::uint64_t, kMaxRoundKeyWords / 2> encryptPairs_{};
    std::array<std::uint64_t, kMaxRoundKeyWords / 2> decryptPairs_{};
};

}  // namespace crypto

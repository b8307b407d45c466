#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace crypto {

// The Rijndael block cipher for every block and key length of the design: 16, 20, 24, 28 or
// 32 bytes each (Nb, Nk = 4..8 words; Nr = max(Nb, Nk) + 6 rounds). With a 16-byte block it is
// AES; the game's protected strings use the 32-byte block with a 32-byte key, which AES lacks.
// Encryption and decryption run on 32-bit lookup tables built at compile time; decryption uses
// the equivalent inverse cipher so both directions cost the same.
class Rijndael {
public:
    // Throws CryptoError for a key or block length the cipher does not define.
    Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes);
    ~Rijndael();
    Rijndael(const Rijndael&) = default;
    Rijndael& operator=(const Rijndael&) = default;

    std::size_t BlockSize() const { return static_cast<std::size_t>(nb_) * 4; }
    int Rounds() const { return rounds_; }

    // One block of BlockSize() bytes; in and out may be the same buffer.
    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    // The expanded encryption key, Nb * (Nr + 1) words, each word's first key byte in its top bits.
    std::span<const std::uint32_t> RoundKeys() const;

    static constexpr std::size_t kMaxRoundKeyWords = 8 * 15;

private:
    int nb_ = 0;
    int rounds_ = 0;
    std::array<std::uint32_t, kMaxRoundKeyWords> encryptKeys_{};
    std::array<std::uint32_t, kMaxRoundKeyWords> decryptKeys_{};
};

}  // namespace crypto

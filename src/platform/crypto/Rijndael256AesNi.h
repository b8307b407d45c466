#pragma once
#include <cstddef>
#include <cstdint>

namespace crypto {

// Rijndael with the 32-byte block on the x86 AES instructions. The instruction does one round
// of the 16-byte-block cipher (AES); a 32-byte state is two such halves of four columns each.
// Before every round a blend and a byte shuffle move each byte where the instruction's own
// four-column row shift will carry it to where the eight-column row shift (offsets 0, 1, 3, 4)
// wants it, so one instruction per half then does the round's S-box, column mixing and key.
// Round keys are given as bytes in block order: round r's key is bytes 32 r .. 32 r + 31.
// Decryption takes the equivalent inverse cipher's keys (reversed, the inner ones through
// InvMixColumns), which is what the decryption instruction expects.
class Rijndael256AesNi {
public:
    // Whether this processor has the instructions (AES, SSSE3 and SSE4.1); always false off x86.
    static bool Supported();

    // `blocks` whole blocks from in to out; in and out may be the same buffer. Only call when
    // Supported(). With `previous` (the block before the first; CBC), each decrypted block is
    // also XORed with the cipher block before it.
    static void Encrypt(const std::uint8_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                        std::size_t blocks);
    static void Decrypt(const std::uint8_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                        std::size_t blocks, const std::uint8_t* previous = nullptr);
};

}  // namespace crypto

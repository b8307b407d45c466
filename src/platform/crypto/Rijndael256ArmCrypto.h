#pragma once
#include <cstddef>
#include <cstdint>

namespace crypto {

// Rijndael with the 32-byte block on the ARMv8 cryptography extension, as Rijndael256AesNi does
// it on x86: the instructions do one round of the 16-byte-block cipher on each half of the
// state, and before each round one table look-up per half (TBL over both halves) moves every
// byte to where the instruction's four-column row shift carries it to its place under the
// eight-column one (offsets 0, 1, 3, 4). ARM's AESE adds the round key before its shift, not
// after the column mixing as x86's round does, so each key but the last is moved the same way
// and goes into the next instruction; the last is added by hand. Keys and their order are the
// ones Rijndael256AesNi takes: bytes in block order, the equivalent inverse cipher's for Decrypt.
class Rijndael256ArmCrypto {
public:
    // Whether this processor has the instructions (the AES feature of the cryptography
    // extension, as the kernel reports it); always false off AArch64.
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

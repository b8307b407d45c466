#pragma once
#include <cstddef>
#include <cstdint>

namespace crypto {

// Rijndael with the 32-byte block on lookup tables, for every processor. The state is held as
// four 64-bit pairs of columns rather than eight words: with fewer values live the whole state
// stays in registers, so each round reads memory only for its 32 table entries and 4 key
// pairs, where the word-wise rounds also stored the state and read its bytes back one by one
// (the load units were the limit: 1.4 times libmcrypt's speed, against 2.3 times now). An
// even column's entries come from a copy of the tables in the top half of 64 bits, so pairs
// join without shifts. Chained decryption runs two blocks side by side, which overlaps one
// block's table reads with the other's byte picking.
class Rijndael256Tables {
public:
    static constexpr int kRounds = 14;  // max(Nb, Nk) + 6 with Nb = 8, whatever the key
    static constexpr std::size_t kKeyPairs = 4 * (kRounds + 1);

    // Round keys as the rounds read them, from Nb * (Nr + 1) = 120 words (first byte on top).
    static void PairKeys(const std::uint32_t* words, std::uint64_t* pairs);

    // `blocks` whole blocks from in to out; in and out may be the same buffer. With `previous`
    // (the block before the first; CBC), each decrypted block is also XORed with the cipher
    // block before it. Keys come from PairKeys: the encryption schedule for Encrypt, the
    // equivalent inverse cipher's for Decrypt.
    static void Encrypt(const std::uint64_t* keys, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks);
    static void Decrypt(const std::uint64_t* keys, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks,
                        const std::uint8_t* previous = nullptr);
};

}  // namespace crypto

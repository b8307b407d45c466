#include "platform/crypto/Rijndael256Tables.h"

#include <bit>
#include <cstring>
#include <utility>

#include "platform/crypto/RijndaelTables.h"

namespace crypto {

namespace {

using Pair = std::uint64_t;
constexpr int kColumns = 8;
constexpr int kPairs = kColumns / 2;

// Columns 2 j and 2 j + 1 in pair j, the even one in the top half; each column keeps row 0 in
// its top byte, so a pair is its eight bytes read big-endian.
struct State {
    Pair pair[kPairs];
};

// The 8-column row shift's offsets of rows 0 to 3.
constexpr int kShift[4] = {0, 1, 3, 4};

// Direction-specific parts: which tables, and whether row r reads column c + C_r or c - C_r.
struct Forward {
    static constexpr const auto& t = kRijndaelTables.te;
    static constexpr const auto& high = kRijndaelTables.teHigh;
    static constexpr const auto& s = kRijndaelTables.sbox;
    static constexpr int Source(int c, int row) { return (c + kShift[row]) % kColumns; }
};
struct Backward {
    static constexpr const auto& t = kRijndaelTables.td;
    static constexpr const auto& high = kRijndaelTables.tdHigh;
    static constexpr const auto& s = kRijndaelTables.inverseSbox;
    static constexpr int Source(int c, int row) { return (c + kColumns - kShift[row]) % kColumns; }
};

#define BRIMVALE_INLINE inline __attribute__((always_inline))

template <class Dir, bool High>
constexpr const auto& TableOf() {
    if constexpr (High)
        return Dir::high;
    else
        return Dir::t;
}

// The byte of row R that output column C takes, after the row shift. The column is cut out
// as 32 bits first, which gives the compiler the shortest picks (a low or second byte).
template <class Dir, int C, int R>
BRIMVALE_INLINE std::uint32_t Pick(const State& s) {
    constexpr int column = Dir::Source(C, R);
    const auto word = static_cast<std::uint32_t>(s.pair[column / 2] >> (column % 2 == 0 ? 32 : 0));
    return (word >> (24 - 8 * R)) & 0xFF;
}

// An even column's entries come shifted into the top half already, an odd one's zero-extended,
// so a pair needs no shift to join its columns.
template <class Dir, int C>
BRIMVALE_INLINE Pair MixedColumn(const State& s) {
    constexpr const auto& t = TableOf<Dir, C % 2 == 0>();
    return Pair{t[0][Pick<Dir, C, 0>(s)]} ^ Pair { t[1][Pick<Dir, C, 1>(s)] } ^ Pair { t[2][Pick<Dir, C, 2>(s)] } ^
           Pair { t[3][Pick<Dir, C, 3>(s)] };
}

template <class Dir, int C>
BRIMVALE_INLINE std::uint32_t LastColumn(const State& s) {
    return (std::uint32_t{Dir::s[Pick<Dir, C, 0>(s)]} << 24) | (std::uint32_t{Dir::s[Pick<Dir, C, 1>(s)]} << 16) |
           (std::uint32_t{Dir::s[Pick<Dir, C, 2>(s)]} << 8) | std::uint32_t{Dir::s[Pick<Dir, C, 3>(s)]};
}

template <class Dir, std::size_t... J>
BRIMVALE_INLINE State Round(const State& s, const Pair* key, std::index_sequence<J...>) {
    return State{{(MixedColumn<Dir, 2 * J>(s) ^ MixedColumn<Dir, 2 * J + 1>(s) ^ key[J])...}};
}

template <class Dir, std::size_t... J>
BRIMVALE_INLINE State LastRound(const State& s, const Pair* key, std::index_sequence<J...>) {
    return State{{((Pair{LastColumn<Dir, 2 * J>(s)} << 32 | LastColumn<Dir, 2 * J + 1>(s)) ^ key[J])...}};
}

// A pair is its eight bytes read big-endian.
BRIMVALE_INLINE Pair LoadPair(const std::uint8_t* p) {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return std::endian::native == std::endian::little ? __builtin_bswap64(v) : v;
}

BRIMVALE_INLINE void StorePair(Pair v, std::uint8_t* p) {
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    std::memcpy(p, &v, sizeof v);
}

BRIMVALE_INLINE State Load(const std::uint8_t* p) {
    State s;
    for (int j = 0; j < kPairs; ++j) s.pair[j] = LoadPair(p + 8 * j);
    return s;
}

BRIMVALE_INLINE void Store(const State& s, const State* chain, std::uint8_t* p) {
    for (int j = 0; j < kPairs; ++j) StorePair(chain ? s.pair[j] ^ chain->pair[j] : s.pair[j], p + 8 * j);
}

BRIMVALE_INLINE State AddKey(State s, const Pair* key) {
    for (int j = 0; j < kPairs; ++j) s.pair[j] ^= key[j];
    return s;
}

// N blocks through all rounds, round by round, so their independent work interleaves.
template <class Dir, int N>
BRIMVALE_INLINE void CryptGroup(const Pair* keys, State (&s)[N]) {
    constexpr auto pairs = std::make_index_sequence<kPairs>{};
#pragma GCC unroll 4
    for (int b = 0; b < N; ++b) s[b] = AddKey(s[b], keys);
    for (int r = 1; r < Rijndael256Tables::kRounds; ++r) {
#pragma GCC unroll 4
        for (int b = 0; b < N; ++b) s[b] = Round<Dir>(s[b], keys + kPairs * r, pairs);
    }
#pragma GCC unroll 4
    for (int b = 0; b < N; ++b) s[b] = LastRound<Dir>(s[b], keys + kPairs * Rijndael256Tables::kRounds, pairs);
}

// With `chain` (CBC decryption), each result is XORed with the cipher block before it, and
// chain comes back as the group's last cipher block; the inputs are read before anything is
// written, so in == out is safe.
template <class Dir, int N>
void CryptBlocks(const Pair* keys, const std::uint8_t* in, std::uint8_t* out, State* chain) {
    State s[N];
    State cipher[N];
#pragma GCC unroll 4
    for (int b = 0; b < N; ++b) cipher[b] = s[b] = Load(in + 32 * b);
    CryptGroup<Dir, N>(keys, s);
#pragma GCC unroll 4
    for (int b = 0; b < N; ++b) Store(s[b], !chain ? nullptr : b == 0 ? chain : &cipher[b - 1], out + 32 * b);
    if (chain) *chain = cipher[N - 1];
}

template <class Dir>
void Crypt(const Pair* keys, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks, State* chain) {
    constexpr int kSideBySide = 2;
    for (; blocks >= kSideBySide; blocks -= kSideBySide, in += 32 * kSideBySide, out += 32 * kSideBySide)
        CryptBlocks<Dir, kSideBySide>(keys, in, out, chain);
    if (blocks > 0) CryptBlocks<Dir, 1>(keys, in, out, chain);
}

}  // namespace

void Rijndael256Tables::PairKeys(const std::uint32_t* words, std::uint64_t* pairs) {
    for (std::size_t i = 0; i < kKeyPairs; ++i) pairs[i] = (Pair{words[2 * i]} << 32) | words[2 * i + 1];
}

void Rijndael256Tables::Encrypt(const std::uint64_t* keys, const std::uint8_t* in, std::uint8_t* out,
                                std::size_t blocks) {
    Crypt<Forward>(keys, in, out, blocks, nullptr);
}

void Rijndael256Tables::Decrypt(const std::uint64_t* keys, const std::uint8_t* in, std::uint8_t* out,
                                std::size_t blocks, const std::uint8_t* previous) {
    if (!previous) return Crypt<Backward>(keys, in, out, blocks, nullptr);
    State chain = Load(previous);
    Crypt<Backward>(keys, in, out, blocks, &chain);
}

}  // namespace crypto

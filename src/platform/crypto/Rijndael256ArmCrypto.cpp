#include "platform/crypto/Rijndael256ArmCrypto.h"

#if defined(__aarch64__)
#include <arm_neon.h>
#include <sys/auxv.h>

#include <array>
#define BRIMVALE_ARM_CRYPTO 1
#endif

namespace crypto {

#if BRIMVALE_ARM_CRYPTO

namespace {

#define ARM_CRYPTO_TARGET __attribute__((target("+crypto")))

// State byte 4 c + r is row r of column c; the low half holds columns 0-3, the high half 4-7.
constexpr int kShift[4] = {0, 1, 3, 4};

// For each byte of both halves, where in the 32-byte state it must come from. Encrypting, the
// instruction's shift makes half column d of row r into column d - r (mod 4), and that column
// wants state column 4 h + (d - r) + C_r (mod 8); decrypting, the shifts go the other way.
using Picks = std::array<std::uint8_t, 32>;

constexpr Picks MakePicks(bool decrypting) {
    Picks picks{};
    for (int h = 0; h < 2; ++h)
        for (int d = 0; d < 4; ++d)
            for (int r = 0; r < 4; ++r) {
                const int shifted = decrypting ? (d + r) % 4 : (d + 4 - r) % 4;
                const int column = (4 * h + shifted + (decrypting ? 8 - kShift[r] : kShift[r])) % 8;
                picks[16 * h + 4 * d + r] = static_cast<std::uint8_t>(4 * column + r);
            }
    return picks;
}

constexpr Picks kEncryptPicks = MakePicks(false);
constexpr Picks kDecryptPicks = MakePicks(true);

struct Half2 {
    uint8x16_t lo, hi;
};

struct Encrypting {
    static constexpr const Picks& picks = kEncryptPicks;
    ARM_CRYPTO_TARGET static uint8x16_t Round(uint8x16_t s, uint8x16_t k) { return vaesmcq_u8(vaeseq_u8(s, k)); }
    ARM_CRYPTO_TARGET static uint8x16_t LastRound(uint8x16_t s, uint8x16_t k) { return vaeseq_u8(s, k); }
};

struct Decrypting {
    static constexpr const Picks& picks = kDecryptPicks;
    ARM_CRYPTO_TARGET static uint8x16_t Round(uint8x16_t s, uint8x16_t k) { return vaesimcq_u8(vaesdq_u8(s, k)); }
    ARM_CRYPTO_TARGET static uint8x16_t LastRound(uint8x16_t s, uint8x16_t k) { return vaesdq_u8(s, k); }
};

ARM_CRYPTO_TARGET inline Half2 Load(const std::uint8_t* p) { return {vld1q_u8(p), vld1q_u8(p + 16)}; }

ARM_CRYPTO_TARGET inline void Store(std::uint8_t* p, Half2 v) {
    vst1q_u8(p, v.lo);
    vst1q_u8(p + 16, v.hi);
}

ARM_CRYPTO_TARGET inline Half2 Move(Half2 v, uint8x16_t pickLo, uint8x16_t pickHi) {
    const uint8x16x2_t both = {{v.lo, v.hi}};
    return {vqtbl2q_u8(both, pickLo), vqtbl2q_u8(both, pickHi)};
}

// N blocks side by side, so the instructions' latency hides behind the other blocks' work.
// With a chain, each result is also XORed with the cipher block before it (CBC), folded into
// the last key; `previous` is the block before the first and comes back as the last input
// block, so in == out is safe.
template <class Dir, int N, bool Chained>
ARM_CRYPTO_TARGET inline void CryptBlocks(const std::uint8_t* keys, int rounds, const std::uint8_t* in,
                                          std::uint8_t* out, Half2& previous) {
    const uint8x16_t pickLo = vld1q_u8(Dir::picks.data());
    const uint8x16_t pickHi = vld1q_u8(Dir::picks.data() + 16);
    Half2 s[N];
#pragma GCC unroll 8
    for (int b = 0; b < N; ++b) s[b] = Load(in + 32 * b);
    for (int r = 0; r + 1 < rounds; ++r) {
        const Half2 k = Move(Load(keys + 32 * r), pickLo, pickHi);
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) {
            const Half2 t = Move(s[b], pickLo, pickHi);
            s[b] = {Dir::Round(t.lo, k.lo), Dir::Round(t.hi, k.hi)};
        }
    }
    const Half2 k = Move(Load(keys + 32 * (rounds - 1)), pickLo, pickHi);
    const Half2 last = Load(keys + 32 * rounds);
#pragma GCC unroll 8
    for (int b = 0; b < N; ++b) {
        Half2 added = last;
        if constexpr (Chained) {
            const Half2 before = b == 0 ? previous : Load(in + 32 * (b - 1));
            added = {veorq_u8(last.lo, before.lo), veorq_u8(last.hi, before.hi)};
        }
        const Half2 t = Move(s[b], pickLo, pickHi);
        s[b] = {veorq_u8(Dir::LastRound(t.lo, k.lo), added.lo), veorq_u8(Dir::LastRound(t.hi, k.hi), added.hi)};
    }
    if constexpr (Chained) previous = Load(in + 32 * (N - 1));
#pragma GCC unroll 8
    for (int b = 0; b < N; ++b) Store(out + 32 * b, s[b]);
}

template <class Dir, bool Chained>
ARM_CRYPTO_TARGET void Crypt(const std::uint8_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                             std::size_t blocks, const std::uint8_t* chain) {
    constexpr int kSideBySide = 4;
    Half2 previous = {vdupq_n_u8(0), vdupq_n_u8(0)};
    if (chain) previous = Load(chain);
    for (; blocks >= kSideBySide; blocks -= kSideBySide, in += 32 * kSideBySide, out += 32 * kSideBySide)
        CryptBlocks<Dir, kSideBySide, Chained>(keys, rounds, in, out, previous);
    for (; blocks > 0; --blocks, in += 32, out += 32) CryptBlocks<Dir, 1, Chained>(keys, rounds, in, out, previous);
}

}  // namespace

bool Rijndael256ArmCrypto::Supported() {
#if defined(HWCAP_AES)
    return (getauxval(AT_HWCAP) & HWCAP_AES) != 0;
#else
    return (getauxval(AT_HWCAP) & (1ul << 3)) != 0;  // HWCAP_AES of the kernel's arm64 ABI
#endif
}

void Rijndael256ArmCrypto::Encrypt(const std::uint8_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                                   std::size_t blocks) {
    Crypt<Encrypting, false>(roundKeys, rounds, in, out, blocks, nullptr);
}

void Rijndael256ArmCrypto::Decrypt(const std::uint8_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                                   std::size_t blocks, const std::uint8_t* previous) {
    if (previous)
        Crypt<Decrypting, true>(roundKeys, rounds, in, out, blocks, previous);
    else
        Crypt<Decrypting, false>(roundKeys, rounds, in, out, blocks, nullptr);
}

#else

bool Rijndael256ArmCrypto::Supported() { return false; }
void Rijndael256ArmCrypto::Encrypt(const std::uint8_t*, int, const std::uint8_t*, std::uint8_t*, std::size_t) {}
void Rijndael256ArmCrypto::Decrypt(const std::uint8_t*, int, const std::uint8_t*, std::uint8_t*, std::size_t,
                                   const std::uint8_t*) {}

#endif

}  // namespace crypto

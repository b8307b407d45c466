#include "platform/crypto/Rijndael256AesNi.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define BRIMVALE_AES_NI 1
#endif

namespace crypto {

#if BRIMVALE_AES_NI

namespace {

#define AES_TARGET __attribute__((target("aes,ssse3,sse4.1")))

// State byte 4 c + r is row r of column c; the low half holds columns 0-3, the high half 4-7.
//
// Encryption: output column c of row r comes from column c + C_r (mod 8), C = 0, 1, 3, 4. The
// low half's output needs, per row, the four columns C_r .. C_r + 3: for each column number
// mod 4 exactly one of the two halves has it, and kEncryptFromOther marks where that is the
// other half (row 1: column 4; row 2: columns 4, 5, 6; row 3: all). The high half needs the
// other four, which is the same mask with the halves swapped. After the blend every byte sits
// at its own column mod 4; the shuffle then puts it where the instruction's shift by r (mod 4)
// lands it in the right column: rows 0 and 1 stay, rows 2 and 3 move on by one column.
//
// Decryption mirrors it: output column c of row r comes from column c - C_r (row 1: column 7;
// row 2: columns 5, 6, 7; row 3: all from the other half), and rows 2 and 3 move back by one.
AES_TARGET inline __m128i Bytes(char b0, char b1, char b2, char b3, char b4, char b5, char b6, char b7, char b8,
                                char b9, char b10, char b11, char b12, char b13, char b14, char b15) {
    return _mm_setr_epi8(b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15);
}

constexpr char X = static_cast<char>(0x80);

struct Encrypting {
    AES_TARGET static __m128i FromOther() { return Bytes(0, X, X, X, 0, 0, X, X, 0, 0, X, X, 0, 0, 0, X); }
    AES_TARGET static __m128i Shuffle() { return Bytes(0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13, 2, 3); }
    AES_TARGET static __m128i Round(__m128i s, __m128i k) { return _mm_aesenc_si128(s, k); }
    AES_TARGET static __m128i LastRound(__m128i s, __m128i k) { return _mm_aesenclast_si128(s, k); }
};

struct Decrypting {
    AES_TARGET static __m128i FromOther() { return Bytes(0, 0, 0, X, 0, 0, X, X, 0, 0, X, X, 0, X, X, X); }
    AES_TARGET static __m128i Shuffle() { return Bytes(0, 1, 14, 15, 4, 5, 2, 3, 8, 9, 6, 7, 12, 13, 10, 11); }
    AES_TARGET static __m128i Round(__m128i s, __m128i k) { return _mm_aesdec_si128(s, k); }
    AES_TARGET static __m128i LastRound(__m128i s, __m128i k) { return _mm_aesdeclast_si128(s, k); }
};

AES_TARGET inline __m128i Load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
AES_TARGET inline void Store(std::uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

AES_TARGET inline void Prepare(__m128i& lo, __m128i& hi, __m128i fromOther, __m128i shuffle) {
    const __m128i a = _mm_shuffle_epi8(_mm_blendv_epi8(lo, hi, fromOther), shuffle);
    hi = _mm_shuffle_epi8(_mm_blendv_epi8(hi, lo, fromOther), shuffle);
    lo = a;
}

// N blocks side by side: their 2 N halves are independent, so the instruction's latency of
// several cycles is hidden behind the others' work. With a chain, each result is also XORed
// with the cipher block before it (CBC), folded into the last round's key; `previous` is the
// block before the first and comes back as the last input block, so in == out is safe.
template <class Dir, int N, bool Chained>
AES_TARGET inline void CryptBlocks(const std::uint8_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                                   __m128i (&previous)[2]) {
    const __m128i fromOther = Dir::FromOther();
    const __m128i shuffle = Dir::Shuffle();
    __m128i lo[N], hi[N];
    {
        const __m128i k0 = Load(keys), k1 = Load(keys + 16);
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) {
            lo[b] = _mm_xor_si128(Load(in + 32 * b), k0);
            hi[b] = _mm_xor_si128(Load(in + 32 * b + 16), k1);
        }
    }
    for (int r = 1; r < rounds; ++r) {
        const __m128i klo = Load(keys + 32 * r), khi = Load(keys + 32 * r + 16);
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) {
            Prepare(lo[b], hi[b], fromOther, shuffle);
            lo[b] = Dir::Round(lo[b], klo);
            hi[b] = Dir::Round(hi[b], khi);
        }
    }
    const __m128i klo = Load(keys + 32 * rounds), khi = Load(keys + 32 * rounds + 16);
#pragma GCC unroll 8
    for (int b = 0; b < N; ++b) {
        __m128i lastLo = klo, lastHi = khi;
        if constexpr (Chained) {
            const __m128i* before = b == 0 ? previous : nullptr;
            lastLo = _mm_xor_si128(klo, before ? before[0] : Load(in + 32 * (b - 1)));
            lastHi = _mm_xor_si128(khi, before ? before[1] : Load(in + 32 * (b - 1) + 16));
        }
        Prepare(lo[b], hi[b], fromOther, shuffle);
        lo[b] = Dir::LastRound(lo[b], lastLo);
        hi[b] = Dir::LastRound(hi[b], lastHi);
    }
    if constexpr (Chained) {
        previous[0] = Load(in + 32 * (N - 1));
        previous[1] = Load(in + 32 * (N - 1) + 16);
    }
#pragma GCC unroll 8
    for (int b = 0; b < N; ++b) {
        Store(out + 32 * b, lo[b]);
        Store(out + 32 * b + 16, hi[b]);
    }
}

template <class Dir, bool Chained>
AES_TARGET void Crypt(const std::uint8_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                      std::size_t blocks, const std::uint8_t* chain) {
    constexpr int kSideBySide = 4;
    __m128i previous[2] = {_mm_setzero_si128(), _mm_setzero_si128()};
    if (chain) {
        previous[0] = Load(chain);
        previous[1] = Load(chain + 16);
    }
    for (; blocks >= kSideBySide; blocks -= kSideBySide, in += 32 * kSideBySide, out += 32 * kSideBySide)
        CryptBlocks<Dir, kSideBySide, Chained>(keys, rounds, in, out, previous);
    for (; blocks > 0; --blocks, in += 32, out += 32) CryptBlocks<Dir, 1, Chained>(keys, rounds, in, out, previous);
}

}  // namespace

bool Rijndael256AesNi::Supported() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
    constexpr unsigned kSsse3 = 1u << 9, kSse41 = 1u << 19, kAes = 1u << 25;
    return (ecx & (kSsse3 | kSse41 | kAes)) == (kSsse3 | kSse41 | kAes);
}

void Rijndael256AesNi::Encrypt(const std::uint8_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                               std::size_t blocks) {
    Crypt<Encrypting, false>(roundKeys, rounds, in, out, blocks, nullptr);
}

void Rijndael256AesNi::Decrypt(const std::uint8_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                               std::size_t blocks, const std::uint8_t* previous) {
    if (previous)
        Crypt<Decrypting, true>(roundKeys, rounds, in, out, blocks, previous);
    else
        Crypt<Decrypting, false>(roundKeys, rounds, in, out, blocks, nullptr);
}

#else

bool Rijndael256AesNi::Supported() { return false; }
void Rijndael256AesNi::Encrypt(const std::uint8_t*, int, const std::uint8_t*, std::uint8_t*, std::size_t) {}
void Rijndael256AesNi::Decrypt(const std::uint8_t*, int, const std::uint8_t*, std::uint8_t*, std::size_t,
                               const std::uint8_t*) {}

#endif

}  // namespace crypto

#pragma once
#include <array>
#include <cstdint>

namespace crypto {

// The cipher's lookup tables, all evaluated by the compiler, shared by the paths that run on
// tables. Words keep a column's row 0 in their top byte (the published vectors' notation).
struct RijndaelTables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inverseSbox{};
    std::array<std::array<std::uint32_t, 256>, 4> te{};  // SubBytes + MixColumns per input row
    std::array<std::array<std::uint32_t, 256>, 4> td{};  // InvSubBytes + InvMixColumns per input row
    // The same entries in the top half of 64 bits, for rounds that keep two columns in a word.
    std::array<std::array<std::uint64_t, 256>, 4> teHigh{};
    std::array<std::array<std::uint64_t, 256>, 4> tdHigh{};

    static constexpr std::uint8_t XTime(std::uint8_t a) {
        return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
    }

    static constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
        std::uint8_t product = 0;
        while (b) {
            if (b & 1) product ^= a;
            a = XTime(a);
            b >>= 1;
        }
        return product;
    }

    static constexpr RijndaelTables Make() {
        RijndaelTables t;
        for (int x = 0; x < 256; ++x) {
            const std::uint8_t b = Inverse(static_cast<std::uint8_t>(x));
            const std::uint8_t s = b ^ Rotl8(b, 1) ^ Rotl8(b, 2) ^ Rotl8(b, 3) ^ Rotl8(b, 4) ^ 0x63;
            t.sbox[x] = s;
            t.inverseSbox[s] = static_cast<std::uint8_t>(x);
        }
        for (int x = 0; x < 256; ++x) {
            const std::uint8_t s = t.sbox[x];
            const std::uint32_t e =
                (std::uint32_t{Mul(s, 2)} << 24) | (std::uint32_t{s} << 16) | (std::uint32_t{s} << 8) | Mul(s, 3);
            const std::uint8_t i = t.inverseSbox[x];
            const std::uint32_t d = (std::uint32_t{Mul(i, 14)} << 24) | (std::uint32_t{Mul(i, 9)} << 16) |
                                    (std::uint32_t{Mul(i, 13)} << 8) | Mul(i, 11);
            for (int row = 0; row < 4; ++row) {
                t.te[row][x] = Ror32(e, 8 * row);
                t.td[row][x] = Ror32(d, 8 * row);
                t.teHigh[row][x] = std::uint64_t{t.te[row][x]} << 32;
                t.tdHigh[row][x] = std::uint64_t{t.td[row][x]} << 32;
            }
        }
        return t;
    }

private:
    // a^254 is the multiplicative inverse in GF(2^8); 0 maps to 0 as the cipher requires.
    static constexpr std::uint8_t Inverse(std::uint8_t a) {
        std::uint8_t result = 1;
        std::uint8_t base = a;
        for (int e = 254; e; e >>= 1) {
            if (e & 1) result = Mul(result, base);
            base = Mul(base, base);
        }
        return a ? result : 0;
    }
    static constexpr std::uint8_t Rotl8(std::uint8_t v, int n) {
        return static_cast<std::uint8_t>((v << n) | (v >> (8 - n)));
    }
    static constexpr std::uint32_t Ror32(std::uint32_t v, int n) { return n == 0 ? v : (v >> n) | (v << (32 - n)); }
};

// One copy for the program, on cache-line boundaries so a table row costs the fewest lines.
alignas(64) inline constexpr RijndaelTables kRijndaelTables = RijndaelTables::Make();

}  // namespace crypto

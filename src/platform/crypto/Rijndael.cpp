/*
 * Encrypts and decrypts single blocks of 16 to 32 bytes with keys of 16 to 32 bytes, and decrypts
 * chained blocks. The constructor expands the key into both schedules, settles on a path and
 * prepares the key form that path reads; the block methods then only dispatch on it. The 32-byte
 * block goes to the processor's AES instructions or to its own wide tables, the shorter ones to
 * the templated rounds here. The block methods are const and work from the prepared schedules,
 * which the destructor wipes.
 */
#include "platform/crypto/Rijndael.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "platform/app/Config.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Rijndael256AesNi.h"
#include "platform/crypto/Rijndael256ArmCrypto.h"
#include "platform/crypto/Rijndael256Tables.h"
#include "platform/crypto/RijndaelTables.h"
#include "platform/engine/Debug.h"

namespace crypto {

namespace {

// A short name for the shared tables, not a copy.
constexpr const RijndaelTables& kTables = kRijndaelTables;

// The test for 0 avoids a shift by 32, which is undefined. A turn by 24 to the right is one byte
// to the left: 0x01020304 becomes 0x02030401.
constexpr std::uint32_t Ror32(std::uint32_t v, int n) { return n == 0 ? v : (v >> n) | (v << (32 - n)); }

// ---- block rounds of the 16- to 28-byte blocks, specialised per length so the column indices
// are constants (the 32-byte block has rounds of its own, Rijndael256Tables) ----

// ShiftRows offsets of rows 1, 2 and 3 for each block length.
template <int Nb>
struct Shift;
template <>
struct Shift<4> {
    static constexpr int c1 = 1, c2 = 2, c3 = 3;
};
template <>
struct Shift<5> {
    static constexpr int c1 = 1, c2 = 2, c3 = 3;
};
template <>
struct Shift<6> {
    static constexpr int c1 = 1, c2 = 2, c3 = 3;
};
// Seven columns shift row 3 by 4 instead of 3, so this case cannot share the values above.
template <>
struct Shift<7> {
    static constexpr int c1 = 1, c2 = 2, c3 = 4;
};

// The first byte goes on top, so a word is one column of the state with row 0 in its highest byte.
// Store, B0 to B3 and the tables' order in the rounds all depend on this.
inline std::uint32_t Load(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

inline void Store(std::uint32_t v, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

inline std::uint32_t B0(std::uint32_t w) { return w >> 24; }
inline std::uint32_t B1(std::uint32_t w) { return (w >> 16) & 0xFF; }
inline std::uint32_t B2(std::uint32_t w) { return (w >> 8) & 0xFF; }
inline std::uint32_t B3(std::uint32_t w) { return w & 0xFF; }

// Direction-specific parts: which tables, and whether row r reads column c + Cr or c - Cr.
struct Forward {
    static constexpr const auto& t = kTables.te;
    static constexpr const auto& s = kTables.sbox;
    template <int Nb>
    static constexpr int Col(int c, int shift) {
        // Wraps past the last column: with 4 columns, column 3 shifted by 1 reads column 0.
        return (c + shift) % Nb;
    }
};
struct Backward {
    static constexpr const auto& t = kTables.td;
    static constexpr const auto& s = kTables.inverseSbox;
    template <int Nb>
    static constexpr int Col(int c, int shift) {
        // Nb is added first because % keeps the sign in C++: column 0 shifted by 1 must read
        // column 3 of 4, not index -1.
        return (c + Nb - shift) % Nb;
    }
};

// One full round, every column index a compile-time constant (C runs over 0..Nb-1).
template <int Nb, class Dir, std::size_t... C>
inline void Round(const std::uint32_t* a, std::uint32_t* b, const std::uint32_t* rk, std::index_sequence<C...>) {
    using S = Shift<Nb>;
    ((b[C] = Dir::t[0][B0(a[C])] ^ Dir::t[1][B1(a[Dir::template Col<Nb>(C, S::c1)])] ^
             Dir::t[2][B2(a[Dir::template Col<Nb>(C, S::c2)])] ^ Dir::t[3][B3(a[Dir::template Col<Nb>(C, S::c3)])] ^
             rk[C]),
     ...);
}

// The last round: no (Inv)MixColumns, so plain S-box bytes.
template <int Nb, class Dir, std::size_t... C>
inline void LastRound(const std::uint32_t* a, std::uint8_t* out, const std::uint32_t* rk, std::index_sequence<C...>) {
    using S = Shift<Nb>;
    (Store(((std::uint32_t{Dir::s[B0(a[C])]} << 24) |
            (std::uint32_t{Dir::s[B1(a[Dir::template Col<Nb>(C, S::c1)])]} << 16) |
            (std::uint32_t{Dir::s[B2(a[Dir::template Col<Nb>(C, S::c2)])]} << 8) |
            std::uint32_t{Dir::s[B3(a[Dir::template Col<Nb>(C, S::c3)])]}) ^
               rk[C],
           out + 4 * C),
     ...);
}

// Runs one block through all rounds; `rk` must hold (rounds + 1) x Nb words. The whole input is
// loaded before anything is written, so `in` and `out` may be the same block.
template <int Nb, class Dir>
void Crypt(const std::uint32_t* rk, int rounds, const std::uint8_t* in, std::uint8_t* out) {
    constexpr auto columns = std::make_index_sequence<Nb>{};
    std::uint32_t a[Nb];
    std::uint32_t b[Nb];
    for (int c = 0; c < Nb; ++c) a[c] = Load(in + 4 * c) ^ rk[c];
    // Two rounds per pass, from a to b and back, so no state is copied.
    int r = 1;
    // With 10 rounds the pairs cover rounds 1 to 8, round 9 runs alone and leaves the state in b.
    // With 11 they cover rounds 1 to 10 and the state is back in a.
    for (; r + 1 < rounds; r += 2) {
        Round<Nb, Dir>(a, b, rk + r * Nb, columns);
        Round<Nb, Dir>(b, a, rk + (r + 1) * Nb, columns);
    }
    if (r < rounds) {  // an odd number of middle rounds (11 or 13 rounds in all)
        Round<Nb, Dir>(a, b, rk + r * Nb, columns);
        LastRound<Nb, Dir>(b, out, rk + rounds * Nb, columns);
    } else {
        LastRound<Nb, Dir>(a, out, rk + rounds * Nb, columns);
    }
}

// Turns the run-time column count into a template argument. The default takes 7, so a block of 8
// columns must have been sent elsewhere before this call, as the block methods do.
template <class Dir>
void CryptAny(int nb, const std::uint32_t* rk, int rounds, const std::uint8_t* in, std::uint8_t* out) {
    switch (nb) {
        case 4: return Crypt<4, Dir>(rk, rounds, in, out);
        case 5: return Crypt<5, Dir>(rk, rounds, in, out);
        case 6: return Crypt<6, Dir>(rk, rounds, in, out);
        default: return Crypt<7, Dir>(rk, rounds, in, out);
    }
}

// ---- key schedule ----

std::uint32_t SubWord(std::uint32_t w) {
    const auto& s = kTables.sbox;
    return (std::uint32_t{s[B0(w)]} << 24) | (std::uint32_t{s[B1(w)]} << 16) | (std::uint32_t{s[B2(w)]} << 8) |
           s[B3(w)];
}

std::uint32_t InvMixColumn(std::uint32_t w) {
    // The decryption tables include InvSubBytes, so feed them the forward S-box of each byte.
    const auto& s = kTables.sbox;
    const auto& td = kTables.td;
    // The S-box and the inverse S-box inside the tables cancel out, leaving only the column
    // multiplication.
    return td[0][s[B0(w)]] ^ td[1][s[B1(w)]] ^ td[2][s[B2(w)]] ^ td[3][s[B3(w)]];
}

// Serves both key and block: whole 32-bit words, from 4 to 8 of them.
bool ValidLength(std::size_t bytes) { return bytes >= 16 && bytes <= 32 && bytes % 4 == 0; }

void StoreWords(const std::uint32_t* words, std::size_t count, std::uint8_t* bytes) {
    for (std::size_t i = 0; i < count; ++i) Store(words[i], bytes + 4 * i);
}

// A setting the cipher cannot follow is said once in the log, not on every protected string.
void WarnOnce(std::once_flag& flag, const std::string& message) {
    std::call_once(flag, [&] { engine::Debug::LogWarning("crypto: " + message); });
}

// The processor's AES instructions for the 32-byte block: each class answers Supported() with
// false off its own architecture.
#if defined(__aarch64__)
using AesRounds = Rijndael256ArmCrypto;
#else
using AesRounds = Rijndael256AesNi;
#endif

}  // namespace

bool Rijndael::AesInstructionsAvailable(std::size_t blockBytes) {
    // The processor is asked once, on the first call, and the answer kept.
    static const bool supported = AesRounds::Supported();
    return blockBytes == 32 && supported;
}

// Picks the path from the setting, where a missing one counts as "auto". Both "aes" and "auto"
// take the instructions when they can run and the tables otherwise; "aes" merely adds a warning,
// and only for the 32-byte block, as shorter ones take the tables on any processor.
Rijndael::Path Rijndael::AutomaticPath(std::size_t blockBytes) {
    // One flag per message, so that one warning does not silence the other.
    static std::once_flag missingInstructions, unknownValue;
    const std::string chosen = app::Config::Find(kPathSetting).value_or("auto");
    const bool available = AesInstructionsAvailable(blockBytes);
    if (chosen == "tables") return Path::Tables;
    if (chosen == "aes" && !available && blockBytes == 32)
        WarnOnce(missingInstructions, std::string(kPathSetting) +
                                          " asks for the AES instructions, which this processor lacks; "
                                          "using the lookup tables");
    else if (chosen != "aes" && chosen != "auto")
        WarnOnce(unknownValue, std::string(kPathSetting) + " should be auto, aes or tables; using auto");
    return available ? Path::AesInstructions : Path::Tables;
}

Rijndael::Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes, Path path) {
    if (!ValidLength(blockBytes))
        throw CryptoError("Rijndael block size must be 16, 20, 24, 28 or 32 bytes, not " + std::to_string(blockBytes));
    if (!ValidLength(key.size()))
        throw CryptoError("Rijndael key size must be 16, 20, 24, 28 or 32 bytes, not " + std::to_string(key.size()));
    nb_ = static_cast<int>(blockBytes / 4);
    const int nk = static_cast<int>(key.size() / 4);
    // The longer of block and key sets the count: a 32-byte block with a 16-byte key has 8 and 4
    // words, so 14 rounds and 8 x 15 = 120 words of schedule.
    rounds_ = std::max(nb_, nk) + 6;
    const int words = nb_ * (rounds_ + 1);

    std::uint32_t* w = encryptKeys_.data();
    // The key itself forms the first words; every later one is built from the word before it and
    // the one nk places back, so the loop must run upwards.
    for (int i = 0; i < nk; ++i) w[i] = Load(key.data() + 4 * i);
    std::uint8_t rcon = 1;
    for (int i = nk; i < words; ++i) {
        std::uint32_t temp = w[i - 1];
        if (i % nk == 0) {
            // The first word of each key-length group is turned by one byte, substituted and mixed
            // with a round constant, which then steps on. The 120 words from a 4-word key use 29
            // such constants.
            temp = SubWord(Ror32(temp, 24)) ^ (std::uint32_t{rcon} << 24);
            rcon = RijndaelTables::XTime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            // Keys of 7 or 8 words get one more substitution, at the fifth word of each group.
            temp = SubWord(temp);
        }
        w[i] = w[i - nk] ^ temp;
    }

    // Equivalent inverse cipher: round keys in reverse order, the inner ones through InvMixColumns.
    std::uint32_t* d = decryptKeys_.data();
    // With 14 rounds, decryption round 0 takes encryption key 14 and round 14 takes key 0. These
    // two stay as they are because the opening key addition and the last round mix no columns.
    // This lets Crypt run both directions with the same structure.
    for (int r = 0; r <= rounds_; ++r) {
        const std::uint32_t* source = w + (rounds_ - r) * nb_;
        for (int c = 0; c < nb_; ++c) d[r * nb_ + c] = (r == 0 || r == rounds_) ? source[c] : InvMixColumn(source[c]);
    }

    // Settled before the check below: the automatic choice falls back to the tables, while an
    // explicit request for instructions that cannot run throws. From here on path_ is never
    // Automatic.
    if (path == Path::Automatic) path = AutomaticPath(blockBytes);
    if (path == Path::AesInstructions && !AesInstructionsAvailable(blockBytes))
        throw CryptoError(blockBytes == 32 ? "this processor has no AES instructions"
                                           : "the AES instructions run only the 32-byte block here");
    path_ = path;
    // Only the key form the chosen path reads is made: bytes for the instructions, pairs for the
    // wide tables. Shorter blocks work on the schedule words directly.
    if (path_ == Path::AesInstructions) {
        KeepKeyBytes();
    } else if (nb_ == 8) {
        Rijndael256Tables::PairKeys(encryptKeys_.data(), encryptPairs_.data());
        Rijndael256Tables::PairKeys(decryptKeys_.data(), decryptPairs_.data());
    }
}

// The instructions read keys as bytes in state order; the words keep their first byte on top.
void Rijndael::KeepKeyBytes() {
    const auto words = static_cast<std::size_t>(nb_ * (rounds_ + 1));
    StoreWords(encryptKeys_.data(), words, encryptKeyBytes_.data());
    StoreWords(decryptKeys_.data(), words, decryptKeyBytes_.data());
}

// Must agree with the constructor's condition for making the paired keys, since the block methods
// read those when this is true.
bool Rijndael::WideTables() const { return path_ == Path::Tables && nb_ == 8; }

Rijndael::~Rijndael() {
    // OPENSSL_cleanse rather than memset, which a compiler may drop for memory that is about to go
    // away. All key forms are wiped, whichever path was in use.
    OPENSSL_cleanse(encryptKeys_.data(), sizeof(encryptKeys_));
    OPENSSL_cleanse(decryptKeys_.data(), sizeof(decryptKeys_));
    OPENSSL_cleanse(encryptKeyBytes_.data(), sizeof(encryptKeyBytes_));
    OPENSSL_cleanse(decryptKeyBytes_.data(), sizeof(decryptKeyBytes_));
    OPENSSL_cleanse(encryptPairs_.data(), sizeof(encryptPairs_));
    OPENSSL_cleanse(decryptPairs_.data(), sizeof(decryptPairs_));
}

// The first two tests catch every 32-byte block, so CryptAny only sees 4 to 7 columns.
void Rijndael::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    if (path_ == Path::AesInstructions) return AesRounds::Encrypt(encryptKeyBytes_.data(), rounds_, in, out, 1);
    if (WideTables()) return Rijndael256Tables::Encrypt(encryptPairs_.data(), in, out, 1);
    CryptAny<Forward>(nb_, encryptKeys_.data(), rounds_, in, out);
}

// Same dispatch as EncryptBlock, but on the reversed schedule and its derived forms.
void Rijndael::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    if (path_ == Path::AesInstructions) return AesRounds::Decrypt(decryptKeyBytes_.data(), rounds_, in, out, 1);
    if (WideTables()) return Rijndael256Tables::Decrypt(decryptPairs_.data(), in, out, 1);
    CryptAny<Backward>(nb_, decryptKeys_.data(), rounds_, in, out);
}

// Decrypts in cipher block chaining: each decrypted block is XORed with the cipher block before
// it, the first one with `previous`, which must hold a full block (the initialisation vector at
// the start of a message). When working in place, a caller that goes on in a later call has to
// keep the last cipher block itself, as it is overwritten here.
void Rijndael::DecryptChained(const std::uint8_t* in, std::uint8_t* out, std::size_t blocks,
                              const std::uint8_t* previous) const {
    if (path_ == Path::AesInstructions)
        return AesRounds::Decrypt(decryptKeyBytes_.data(), rounds_, in, out, blocks, previous);
    if (WideTables()) return Rijndael256Tables::Decrypt(decryptPairs_.data(), in, out, blocks, previous);
    const std::size_t block = BlockSize();
    // Two cipher blocks kept aside, so the one before is still there when out overwrites in.
    std::array<std::uint8_t, 32> kept[2];
    std::memcpy(kept[0].data(), previous, block);
    for (std::size_t i = 0; i < blocks; ++i, in += block, out += block) {
        // The two buffers swap roles each time: block 0 reads kept[0] and fills kept[1], block 1
        // reads kept[1] and fills kept[0].
        std::uint8_t* before = kept[i & 1].data();
        std::uint8_t* current = kept[(i + 1) & 1].data();
        // Has to come before the decryption, which destroys the cipher text when `out` is `in`.
        std::memcpy(current, in, block);
        CryptAny<Backward>(nb_, decryptKeys_.data(), rounds_, in, out);
        for (std::size_t b = 0; b < block; ++b) out[b] ^= before[b];
    }
}

// A view of the encryption schedule, limited to the words in use (44 for a 16-byte block and key).
// It points into this object and must not outlive it.
std::span<const std::uint32_t> Rijndael::RoundKeys() const {
    return {encryptKeys_.data(), static_cast<std::size_t>(nb_ * (rounds_ + 1))};
}

}  // namespace crypto

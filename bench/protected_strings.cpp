// What decrypting a protected ad-unit id costs, and what our Rijndael-256 decryption does.
//
// SMID.DX derives its key with PBKDF2 (1000 HMAC-SHA1 iterations) on every call, so that is
// the floor: BM_DxAgainstPbkdf2 times both in the same loop and reports dx_over_pbkdf2, the
// cost of a whole DX call over OpenSSL's PBKDF2 alone with the same parameters (target: 1.05
// or less, i.e. Base64, the key schedule, the cipher and the checks add at most 5 %).
// The cipher benchmarks report MB (10^6 bytes) per second of cipher text.
//
// BM_DecryptAgainstMcrypt/automatic|tables|aes: Rijndael-256 CBC decryption of 1 MiB by our
// cipher on the path the game chooses or on each path forced, and by libmcrypt's rijndael-256
// (the reference, linked into this benchmark only), in alternating rounds of the same run.
// Counters: ours_MBps and mcrypt_MBps (best round each), ours_over_mcrypt (best over best) and
// median_ours_over_mcrypt; targets: 2 or more, and 1000 MB/s or more with the AES instructions.
#include <benchmark/benchmark.h>
#include <mcrypt.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SMID.h"
#include "platform/app/Config.h"
#include "platform/crypto/RijndaelCbc.h"
#include "platform/crypto/SealedText.h"

namespace {

const std::string kPassPhrase = "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK";
const std::string kAdUnit = "ca-app-pub-3940256099942544/1033173712";

std::vector<std::uint8_t> Pattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(seed + i * 31);
    return out;
}

void OpenSslPbkdf2(const std::vector<std::uint8_t>& salt, std::uint8_t* key) {
    PKCS5_PBKDF2_HMAC(kPassPhrase.data(), static_cast<int>(kPassPhrase.size()), salt.data(),
                      static_cast<int>(salt.size()), crypto::SealedText::kIterations, EVP_sha1(), 32, key);
}

struct Fixture {
    Fixture() { app::Config::Set("protected_strings.pass_phrase", kPassPhrase); }
    std::vector<std::uint8_t> salt = Pattern(32, 1);
    std::string record = crypto::SealedText::Seal(kAdUnit, kPassPhrase, salt, Pattern(32, 2));
};

void BM_SmidDx(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(SMID::DX(f.record));
}
BENCHMARK(BM_SmidDx)->Unit(benchmark::kMicrosecond);

void BM_OpenSslPbkdf2Alone(benchmark::State& state) {
    Fixture f;
    std::uint8_t key[32];
    for (auto _ : state) {
        OpenSslPbkdf2(f.salt, key);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_OpenSslPbkdf2Alone)->Unit(benchmark::kMicrosecond);

// Alternating the two in one loop keeps clock-speed drift out of the ratio.
void BM_DxAgainstPbkdf2(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Fixture f;
    std::uint8_t key[32];
    Clock::duration dx{}, pbkdf2{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(SMID::DX(f.record));
        const auto t1 = Clock::now();
        OpenSslPbkdf2(f.salt, key);
        benchmark::DoNotOptimize(key);
        const auto t2 = Clock::now();
        dx += t1 - t0;
        pbkdf2 += t2 - t1;
    }
    state.counters["dx_over_pbkdf2"] = std::chrono::duration<double>(dx).count() /
                                       std::chrono::duration<double>(pbkdf2).count();
}
BENCHMARK(BM_DxAgainstPbkdf2)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_Rijndael256CbcDecrypt(benchmark::State& state) {
    const crypto::Rijndael cipher(Pattern(32, 3), 32);
    const auto iv = Pattern(32, 4);
    const auto sealed = crypto::RijndaelCbc::Encrypt(cipher, iv, Pattern(static_cast<std::size_t>(state.range(0)), 5));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::RijndaelCbc::Decrypt(cipher, iv, sealed));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(sealed.size()));
    state.counters["MB"] = benchmark::Counter(static_cast<double>(sealed.size()) / 1e6,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Rijndael256CbcDecrypt)->Arg(64)->Arg(64 * 1024)->Arg(1024 * 1024);

void BM_Rijndael256CbcEncrypt(benchmark::State& state) {
    const crypto::Rijndael cipher(Pattern(32, 3), 32);
    const auto iv = Pattern(32, 4);
    const auto plain = Pattern(static_cast<std::size_t>(state.range(0)), 5);
    for (auto _ : state) benchmark::DoNotOptimize(crypto::RijndaelCbc::Encrypt(cipher, iv, plain));
    state.counters["MB"] = benchmark::Counter(static_cast<double>(plain.size()) / 1e6,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Rijndael256CbcEncrypt)->Arg(64 * 1024);

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// libmcrypt's rijndael-256 in CBC mode, decrypting in place as its API does.
class McryptRijndael256 {
public:
    McryptRijndael256(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv)
        : key_(std::move(key)), iv_(std::move(iv)) {
        td_ = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
        if (td_ == MCRYPT_FAILED) throw std::runtime_error("libmcrypt has no rijndael-256 in cbc mode");
    }
    ~McryptRijndael256() { mcrypt_module_close(td_); }
    McryptRijndael256(const McryptRijndael256&) = delete;
    McryptRijndael256& operator=(const McryptRijndael256&) = delete;

    void Decrypt(std::vector<std::uint8_t>& buffer) {
        if (mcrypt_generic_init(td_, key_.data(), static_cast<int>(key_.size()), iv_.data()) < 0)
            throw std::runtime_error("mcrypt_generic_init failed");
        mdecrypt_generic(td_, buffer.data(), static_cast<int>(buffer.size()));
        mcrypt_generic_deinit(td_);
    }

private:
    std::vector<std::uint8_t> key_;
    std::vector<std::uint8_t> iv_;
    MCRYPT td_;
};

void BM_DecryptAgainstMcrypt(benchmark::State& state, crypto::Rijndael::Path path) {
    using Clock = std::chrono::steady_clock;
    const auto key = Pattern(32, 3);
    const auto iv = Pattern(32, 4);
    if (path == crypto::Rijndael::Path::AesInstructions && !crypto::Rijndael::AesInstructionsAvailable(32)) {
        state.SkipWithError("this processor has no AES instructions");
        return;
    }
    const crypto::Rijndael cipher(key, 32, path);
    const auto plain = Pattern(1024 * 1024 - 1, 5);
    const auto sealed = crypto::RijndaelCbc::Encrypt(cipher, iv, plain);
    McryptRijndael256 reference(key, iv);
    std::vector<std::uint8_t> buffer(sealed.size());
    // Both must read the same plain text back, or the race means nothing.
    buffer = sealed;
    reference.Decrypt(buffer);
    if (crypto::RijndaelCbc::Decrypt(cipher, iv, sealed) != plain ||
        !std::equal(plain.begin(), plain.end(), buffer.begin())) {
        state.SkipWithError("our cipher and libmcrypt disagree");
        return;
    }
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(crypto::RijndaelCbc::Decrypt(cipher, iv, sealed));
        const auto t1 = Clock::now();
        std::memcpy(buffer.data(), sealed.data(), sealed.size());
        reference.Decrypt(buffer);
        benchmark::DoNotOptimize(buffer.data());
        const auto t2 = Clock::now();
        const double mb = static_cast<double>(sealed.size()) / 1e6;
        ours.push_back(mb / std::chrono::duration<double>(t1 - t0).count());
        theirs.push_back(mb / std::chrono::duration<double>(t2 - t1).count());
    }
    const double bestOurs = *std::max_element(ours.begin(), ours.end());
    const double bestTheirs = *std::max_element(theirs.begin(), theirs.end());
    state.counters["ours_MBps"] = bestOurs;
    state.counters["mcrypt_MBps"] = bestTheirs;
    state.counters["ours_over_mcrypt"] = bestOurs / bestTheirs;
    state.counters["median_ours_over_mcrypt"] = Median(ours) / Median(theirs);
}
// automatic: what the game runs (the setting crypto.rijndael, BRIMVALE_SETTING_CRYPTO_RIJNDAEL);
// tables and aes: each path forced.
BENCHMARK_CAPTURE(BM_DecryptAgainstMcrypt, automatic, crypto::Rijndael::Path::Automatic)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_DecryptAgainstMcrypt, tables, crypto::Rijndael::Path::Tables)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_DecryptAgainstMcrypt, aes, crypto::Rijndael::Path::AesInstructions)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace

/*
 * Turns a configured id into the text to use: DX returns anything that is not Base64 unchanged and
 * hands the rest to a decryptor built for that call.
 */
#include "core/SMID.h"

#include "platform/app/Config.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SealedText.h"

namespace {
constexpr const char* kPassPhraseSetting = "protected_strings.pass_phrase";
}

SMID::IOD::IOD() : asfdefephrsaaw(app::Config::Get(kPassPhraseSetting)) {}

SMID::IOD::IOD(std::string passPhrase) : asfdefephrsaaw(std::move(passPhrase)) {}

bool SMID::IOD::IsBase64(const std::string& base64String) {
    if (base64String.empty()) return false;
    if (base64String.size() % 4 != 0) return false;
    if (base64String.find_first_of(" \t\r\n") != std::string::npos) return false;
    // The trial decode settles what the cheaper tests above cannot, such as foreign characters;
    // its bytes are dropped. A plain id shaped like Base64, such as "abcd", also passes and goes
    // to decryption.
    return crypto::Base64::TryDecode(base64String).has_value();
}

std::string SMID::IOD::Dr(const std::string& st) const { return crypto::SealedText::Open(st, asfdefephrsaaw); }

std::string SMID::IOD::D(const std::string& s) const { return Dr(s); }

SMID::IOD SMID::i() { return IOD(); }

std::string SMID::DX(const std::string& strs) {
    if (!IOD::IsBase64(strs)) return strs;
    return i().Dr(strs);
}

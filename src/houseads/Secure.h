#pragma once
#include <string>
#include <string_view>

// The protected-string decryption with the pass phrase passed in, for the house-ad feed.
class Secure {
public:
    // Throws crypto::CryptoError when cipherText is not a record that decrypts under passPhrase.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
};

#pragma once
#include <string>

// Resolves the ad-unit ids configured on the ad units: an id stored encrypted (a protected
// string, see crypto::SealedText) is decrypted, a plain id is used as it is. The pass phrase
// is the setting "protected_strings.pass_phrase" (assets/config/README.md).
class SMID {
public:
    class IOD {
    public:
        // The pass phrase, read from the settings when the decryptor is made.
        IOD();
        explicit IOD(std::string passPhrase);

        // True only for text that is canonical standard Base64: not empty, a length that is a
        // multiple of 4, no space, tab or line break.
        static bool IsBase64(const std::string& base64String);
        // Decrypts a protected record with this decryptor's pass phrase. Throws
        // crypto::CryptoError when st is not a record that decrypts under it.
        std::string Dr(const std::string& st) const;
        std::string D(const std::string& s) const;

        std::string asfdefephrsaaw;
    };

    // A new decryptor each time, so a changed setting is picked up on the next request.
    static IOD i();

    // The id an ad unit requests with: strs decrypted when it looks like Base64, else strs.
    // Throws crypto::CryptoError for Base64 text that is not a valid record.
    static std::string DX(const std::string& strs);
};

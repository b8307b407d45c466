/*
 * Decrypts by building an SMID::IOD from the pass phrase on every call.
 */
#include "houseads/Secure.h"

#include "core/SMID.h"

std::string Secure::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    return SMID::IOD(std::string(passPhrase)).Dr(std::string(cipherText));
}

/*
 * Undoes the scrambling of a protected record, then passes the result to Secure with the
 * configured pass phrase.
 */
#include "houseads/NewCrypt.h"

#include <exception>

#include "houseads/Secure.h"
#include "platform/app/Config.h"

namespace {

// Resumes the search after each match, so inserted text is not searched again. `what` must not be
// empty: an empty match would leave `at` in place and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(what, at);
        out.append(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return out;
        out.append(with);
        at = next + what.size();
    }
}

}  // namespace

std::string NewCrypt::myepcode() { return app::Config::Get("protected_strings.pass_phrase"); }

std::string NewCrypt::Descramble(std::string_view data) {
    return ReplaceAll(ReplaceAll(data, kScrambledK, "K"), kFiller, "");
}

std::string NewCrypt::Decrypt(std::string_view data) {
    try {
        return Secure::Decrypt(Descramble(data), myepcode());
    } catch (const std::exception& e) {
        return e.what();
    }
}

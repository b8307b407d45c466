/*
 * Passes the game's saved values on to PlayerPrefs and adds the encodings for booleans and lists.
 * Booleans are written as text and come back through ParseBool, whose exception GetBool lets
 * through and ReadBool turns into the default. The list writer and reader both take their entry
 * names from ListEntryKey, which keeps them in step.
 */
#include "core/PrefsStore.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

using prefs::PlayerPrefs;

bool PrefsStore::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }
void PrefsStore::Save() { PlayerPrefs::Save(); }

void PrefsStore::SetString(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }
void PrefsStore::SetInt(std::string_view key, std::int32_t value) { PlayerPrefs::SetInt(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }

void PrefsStore::SetIntAdd(std::string_view key, std::int32_t value) { PlayerPrefs::AddInt(key, value); }

// An absent key counts as 0, so the first addition stores the value itself.
void PrefsStore::SetFloatAdd(std::string_view key, float value) { SetFloat(key, GetFloat(key, 0.0f) + value); }

void PrefsStore::SetBool(std::string_view key, bool value) { SetString(key, value ? "true" : "false"); }

// An empty list writes nothing, so an earlier list under the key reads back unchanged.
void PrefsStore::SetList(std::string_view key, const std::vector<std::string>& value) {
    for (std::size_t i = 0; i < value.size(); ++i) SetString(ListEntryKey(key, i), value[i]);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

bool PrefsStore::GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same path as stored text; the parser ignores case, so "True" and
    // "False" pass and an absent key does not throw.
    return ParseBool(key, GetString(key, defaultValue ? "True" : "False"));
}

bool PrefsStore::ReadBool(std::string_view key, bool defaultValue) {
    try {
        return GetBool(key, defaultValue);
    } catch (const FormatError& e) {
        // Once per key and text: flags are read every frame or two.
        static std::set<std::string, std::less<>> reported;
        // The line break keeps key and text apart in the entry. insert reports true just for a new
        // pair, so a flag that changes to a different bad text is logged again.
        if (reported.insert(std::string(key) + '\n' + GetString(key)).second)
            engine::Debug::LogError(std::string(e.what()) + "; read as " + (defaultValue ? "true" : "false"));
        return defaultValue;
    }
}

std::vector<std::string> PrefsStore::GetListStrings(std::string_view key) {
    std::vector<std::string> list;
    for (std::size_t i = 0;; ++i) {
        std::string entry = ListEntryKey(key, i);
        // Presence decides, not content: a stored empty string is still an element. With K0, K1
        // and K3 stored, the result has two elements.
        if (!HasKey(entry)) return list;
        list.push_back(GetString(entry));
    }
}

std::string PrefsStore::ListEntryKey(std::string_view key, std::size_t index) {
    // Nothing separates key and index: entry 0 of "a1" and entry 10 of "a" are both "a10", so list
    // keys must not differ just by trailing digits.
    return std::string(key) + std::to_string(index);
}

bool PrefsStore::ParseBool(std::string_view key, std::string_view text) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::string_view word = text;
    while (!word.empty() && isSpace(word.front())) word.remove_prefix(1);
    while (!word.empty() && isSpace(word.back())) word.remove_suffix(1);
    // Copies word after the trimming above, so it must stay below it. Only the stored side is
    // lower-cased, so expected has to be given in lower case.
    auto is = [word](std::string_view expected) {
        return std::ranges::equal(word, expected,
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    // " TRUE " has been accepted by now; "1" and an empty text end here. The message quotes the
    // text untrimmed.
    throw FormatError("the value \"" + std::string(text) + "\" stored under \"" + std::string(key) +
                      "\" is not a boolean (true or false)");
}

/*
 * Looks settings up by dotted key through four layers: values set in code, environment variables,
 * settings files and built-in defaults, the first that has the key winning. The file layer is read
 * by Load or, failing that, by the first Find that gets as far as needing it. All changeable state
 * sits in one State behind one mutex, which the public methods take before calling the Locked
 * helper. Every value is kept as text, so turning it into a number is left to the caller.
 */
#include "platform/app/Config.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/app/Assets.h"
#include "platform/app/DataDirectory.h"
#include "platform/engine/Debug.h"
#include "platform/json/Reader.h"

namespace app {

namespace {

using Settings = std::map<std::string, std::string, std::less<>>;

// Built-in defaults, the same values as the shipped assets/config/settings.json (a test keeps
// the two in step). Documented in assets/config/README.md.
const Settings& BuiltInDefaults() {
    static const Settings defaults = {
        {"protected_strings.pass_phrase", "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK"},
        // The shipped sample feed, asset:houseads/feed.txt, in the feed's protected form.
        {"houseads.feed_url",
         "D*_*jLbcnBHND8DV*_*X7UdEPzS*_*8*_*P*_*Tu*_*F2*_*jktpI*_*itfmp*_*sp8MSoOwWN*_*fdAz*_*qBG/"
         "1h?-#-?*_*IQ*_*6GVI*_*iFU*_*MG/sxc0T*_*Hh*_*P*_*frwPiB*_*4*_*zhiqsrMs2*_*Bmf*_*lS/"
         "n0Q*_*Vm50*_*F*_*cY*_*bTm8NF/htFCcd*_*T*_*kVU*_*z"},
        {"net.connect_timeout_seconds", "10"},
        {"net.timeout_seconds", "30"},
        {"net.max_body_bytes", "16777216"},
        {"render.max_image_side", "4096"},
        {"houseads.max_image_side", "2048"},
        {"houseads.max_decoded_bytes", "67108864"},
        {"skins.max_decoded_bytes", "33554432"},
        {"audio.max_wav_bytes", "33554432"},
        {"crypto.rijndael", "auto"},
        {"store.public_key", "Fu4kAe/KRi51iV+5nR6o7q7YvFFhMw/9V4eu6SSgrjI="},
        {"store.simulated.signing_key_file", "store/development_signing_key.pem"},
        {"store.simulated.latency_seconds", "0.25"},
        {"graphics.quality_levels", "Very Low,Low,Medium,High,Very High,Ultra"},
    };
    return defaults;
}

// The mutex guards the other members. loaded is separate from files because files may rightly be
// empty; without it, a run with no settings files would look for them again on every lookup.
struct State {
    std::mutex mutex;
    bool loaded = false;
    Settings files;
    Settings overrides;
};

State& Shared() {
    // Made on first use, so settings can be asked for even while other static objects are being
    // constructed.
    static State state;
    return state;
}

// Joins nested names with dots: {"net": {"timeout_seconds": 30}} becomes "net.timeout_seconds"
// with the text "30". Arrays and nulls are reported and skipped, and the rest of the file still
// counts.
void Flatten(const json::Value& node, const std::string& prefix, const std::filesystem::path& file, Settings& into) {
    for (const auto& [name, value] : node.items()) {
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        if (value.is_object()) {
            Flatten(value, key, file, into);
        } else if (value.is_string()) {
            // Taken as a plain string because dump would keep the JSON quotes around it.
            into[key] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            into[key] = value.dump();
        } else {
            engine::Debug::LogError("Settings file " + file.string() + ": \"" + key +
                                    "\" is not a text, number or boolean; ignored");
        }
    }
}

// Adds the file's settings to into. A missing file adds nothing; a malformed one is reported
// (by name and position only: its content may hold secrets) and adds nothing.
void ReadFile(const std::filesystem::path& file, Settings& into) {
    // With an error code, exists does not throw on a file system error; a path that cannot be
    // checked counts as missing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    json::Value root;
    try {
        root = json::Reader::ReadFile(file);
    } catch (const json::ReadError& e) {
        engine::Debug::LogError("Settings file " + std::string(e.what()) + "; its settings are ignored");
        return;
    }
    if (!root.is_object()) {
        engine::Debug::LogError("Settings file " + file.string() + " is not a JSON object; its settings are ignored");
        return;
    }
    Settings fromFile;
    Flatten(root, "", file, fromFile);
    // Overwrites key by key, so a file needs to hold only the settings it changes; the others keep
    // what an earlier file gave them.
    for (auto& [key, value] : fromFile) into[key] = std::move(value);
}

// The caller holds state.mutex. The data directory is read second so that its values win over the
// shipped ones. Merging into a fresh map means a reload also forgets settings that have gone from
// the files.
void LoadLocked(State& state, const std::filesystem::path& dataDir, const std::filesystem::path& assetsRoot) {
    Settings merged;
    ReadFile(assetsRoot / "config" / Config::kFileName, merged);
    // With an empty directory the path would be the bare file name, which would pick up a file
    // from the current working directory.
    if (!dataDir.empty()) ReadFile(dataDir / Config::kFileName, merged);
    state.files = std::move(merged);
    state.loaded = true;
}

// Settings asked for before the game has named its data directory: without a home, the shipped
// ones alone (the game itself stops earlier, saying why).
std::filesystem::path DefaultDataDirectory() {
    try {
        return DataDirectory::Resolve();
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace

// Returns a copy, since another thread may change the maps once the lock is gone.
std::optional<std::string> Config::Find(std::string_view key) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (auto it = state.overrides.find(key); it != state.overrides.end()) return it->second;
    // Read afresh on each call and before the files are needed. A variable that is set but empty
    // counts as a value and hides the layers below.
    if (const char* env = std::getenv(EnvironmentVariable(key).c_str())) return std::string(env);
    // Runs under the lock, so other threads wait for this one read instead of repeating it.
    if (!state.loaded) LoadLocked(state, DefaultDataDirectory(), Assets::Root());
    if (auto it = state.files.find(key); it != state.files.end()) return it->second;
    if (auto it = BuiltInDefaults().find(key); it != BuiltInDefaults().end()) return it->second;
    return std::nullopt;
}

// Throws only when no layer knows the key; an empty text is a value and is returned.
std::string Config::Get(std::string_view key) {
    if (auto value = Find(key)) return *value;
    throw std::out_of_range("no setting named \"" + std::string(key) + "\"");
}

void Config::Load(const std::filesystem::path& dataDir) { Load(dataDir, Assets::Root()); }

// Replaces the whole file layer, whether or not it was read before. Values given to Set stay and
// still win.
void Config::Load(const std::filesystem::path& dataDir, const std::filesystem::path& assetsRoot) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    LoadLocked(state, dataDir, assetsRoot);
}

// Takes any key, known or not, and outranks the environment and the files until Reset.
void Config::Set(std::string_view key, std::string value) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.overrides.insert_or_assign(std::string(key), std::move(value));
}

void Config::Reset() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.overrides.clear();
    state.files.clear();
    // The next Find that needs the files reads them again from the default directories, not from
    // those last passed to Load.
    state.loaded = false;
}

// Turns "net.timeout_seconds" into BRIMVALE_SETTING_NET_TIMEOUT_SECONDS. Keys that differ only in
// case or punctuation share one variable.
std::string Config::EnvironmentVariable(std::string_view key) {
    std::string name = "BRIMVALE_SETTING_";
    for (char c : key) {
        // isalnum and toupper are undefined for negative values, which a plain char can hold for
        // non-ASCII bytes.
        const auto u = static_cast<unsigned char>(c);
        name += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return name;
}

}  // namespace app

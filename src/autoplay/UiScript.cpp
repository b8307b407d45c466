/*
 * Turns the text of a player-action script into a list of commands, and commands back into text
 * for the log. Load checks a file's size and hands its text to Parse, which cuts it into lines;
 * Tokens splits a line into words and quoted texts, and Read matches the first of them against
 * kCommands and checks the rest. The helpers throw Fault from any depth; Parse catches it, adds
 * the line number and gives up on the whole script. No command is carried out here.
 */
#include "autoplay/UiScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/ui/Utf8Text.h"

namespace autoplay {

namespace {

using input::KeyCode;
using Kind = UiScript::Kind;

// quoted keeps what the text no longer shows once its quotes are gone: a quoted "5" is not a
// number, and a quoted "press" is not a command.
struct Token {
    std::string text;
    bool quoted = false;
};

// A fault in the line being read; its message says what, never more than a short part of it.
struct Fault {
    std::string why;
};

// What of the script a message may show: a short, printable part.
std::string Shown(std::string_view text) {
    // The test looks at single bytes, so each byte of a multi-byte character becomes its own '?'.
    // A text of 50 bytes is cut to 40 and three dots.
    std::string out;
    for (char c : text.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return text.size() > 40 ? out + "..." : out;
}

// Bytes pass when decoding and encoding them again gives the same bytes; a sequence that Utf8Text
// cannot reproduce exactly is refused.
bool ValidUtf8(std::string_view text) { return ui::Utf8Text::Encode(ui::Utf8Text::Decode(text)) == text; }

// Describe writes these same four escapes back, so a new one has to be added in both places.
char Escaped(char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case 'n': return '\n';
        case 'b': return '\b';
        default:
            throw Fault{std::string("unknown escape \\") + (c >= 0x20 && c < 0x7f ? std::string(1, c) : "?") +
                        " (\\\" \\\\ \\n \\b are known)"};
    }
}

// Expects i on the opening quote and leaves it just past the closing one, where Tokens goes on.
Token Quoted(std::string_view line, size_t& i) {
    Token token;
    token.quoted = true;
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                throw Fault{"a space must follow a closing quote"};
            // The limit counts bytes after the escapes are resolved: 200 written \n pairs take 400
            // bytes of the line but count as 200 here and pass.
            if (token.text.size() > UiScript::kMaxWords)
                throw Fault{"a quoted text may hold at most " + std::to_string(UiScript::kMaxWords) + " bytes"};
            return token;
        }
        if (c == '\\') {
            // A backslash at the very end has nothing to escape. Leaving the loop keeps line[i] in
            // bounds and reports an unclosed quote.
            if (++i == line.size()) break;
            token.text += Escaped(line[i]);
        } else {
            token.text += c;
        }
    }
    throw Fault{"a quote is not closed"};
}

std::vector<Token> Tokens(std::string_view line) {
    for (char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) throw Fault{"a control character"};
    // Checking the whole line once covers its tokens too: the cuts fall on ASCII characters and
    // the escapes add only ASCII.
    if (!ValidUtf8(line)) throw Fault{"text that is not UTF-8"};
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            tokens.push_back(Quoted(line, i));
            continue;
        }
        Token token;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            // Refused so that press"OK", written without the space, is a fault and not one odd
            // word.
            if (line[i] == '"') throw Fault{"a quote inside a word"};
            token.text += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Digits, at most one point with digits on both sides, a minus sign where allowed: nothing else.
double Number(const Token& token, const char* what, bool negativeAllowed) {
    const std::string& t = token.text;
    size_t i = (negativeAllowed && !t.empty() && t[0] == '-') ? 1 : 0;
    const size_t digits = i;
    bool point = false;
    for (size_t j = i; j < t.size(); ++j) {
        // A point counts once, with a digit before and after it: 3.5 passes, while .5, 5. and
        // 1.2.3 fall through to the fault below. Exponents, "inf" and "nan" fail there as well.
        if (t[j] == '.' && !point && j > digits && j + 1 < t.size())
            point = true;
        else if (t[j] < '0' || t[j] > '9')
            throw Fault{std::string(what) + " must be a number, not '" + Shown(t) + "'"};
    }
    // Catches what the loop lets through: an empty text or a lone minus has no digits, so its size
    // equals digits, and a quoted "5" is text.
    if (token.quoted || t.size() == digits)
        throw Fault{std::string(what) + " must be a number, not '" + Shown(t) + "'"};
    double value = 0.0;
    // from_chars ignores the locale, so the point means the same on every machine. Only digits are
    // left by now, so a failure means a value too large for a double, such as 400 nines in a row.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        throw Fault{std::string(what) + " is out of range"};
    return value;
}

// The upper limit itself is allowed. Zero depends on the command: "wait 0" passes, but a hold must
// last some time.
double Seconds(const Token& token, bool zeroAllowed) {
    const double s = Number(token, "the time", false);
    if (s > UiScript::kMaxSeconds || (!zeroAllowed && s <= 0.0))
        throw Fault{"the time must be " + std::string(zeroAllowed ? "from 0" : "above 0") + " to " +
                    std::to_string(static_cast<int>(UiScript::kMaxSeconds)) + " seconds"};
    return s;
}

float Pixels(const Token& token) {
    const double p = Number(token, "a distance", true);
    if (std::fabs(p) > UiScript::kMaxDrag)
        throw Fault{"a drag moves at most " + std::to_string(static_cast<int>(UiScript::kMaxDrag)) + " pixels"};
    return static_cast<float>(p);
}

// Bare words are refused even without a space in them: press OK is a fault, press "OK" is not.
std::string Words(const Token& token) {
    if (!token.quoted) throw Fault{"'" + Shown(token.text) + "' must be in double quotes"};
    if (token.text.empty()) throw Fault{"the quoted text is empty"};
    return token.text;
}

// The count includes the command's own name, so "wait 2" has two tokens. Callers check this before
// they index the tokens, which is what keeps t[1] to t[3] in bounds.
void Arity(const std::vector<Token>& tokens, size_t wanted, const char* usage) {
    if (tokens.size() != wanted) throw Fault{std::string("expected ") + usage};
}

std::vector<KeyCode> Keys(const Token& token) {
    if (token.quoted) throw Fault{"a key name is written without quotes"};
    std::vector<KeyCode> keys;
    std::string_view rest = token.text;
    while (true) {
        // LeftShift+Tab gives LeftShift, then Tab; the order matters, since the last key is the
        // one tapped. A trailing "+" leaves an empty name, which KeyNamed does not know, so it is
        // a fault.
        const size_t plus = rest.find('+');
        const std::string_view name = rest.substr(0, plus);
        const auto key = UiScript::KeyNamed(name);
        if (!key) throw Fault{"no key is called '" + Shown(name) + "'"};
        keys.push_back(*key);
        if (plus == std::string_view::npos) break;
        rest = rest.substr(plus + 1);
    }
    // The tapped key is counted too, hence three keys for two held ones.
    if (keys.size() > 3) throw Fault{"at most two keys may be held for another"};
    return keys;
}

// Saved keys are plain names; nothing that could be read as anything else.
std::string PrefKey(const Token& token) {
    // Takes bare and quoted tokens alike, because a key with a space in it can only be written in
    // quotes.
    const std::string& k = token.text;
    if (k.empty() || k.size() > 100) throw Fault{"a saved key has 1 to 100 characters"};
    for (char c : k)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-' || c == ' '))
            throw Fault{"a saved key has letters, digits, spaces and _ . - only"};
    return k;
}

void Expected(const std::vector<Token>& tokens, UiScript::Command& c) {
    Arity(tokens, 4, "expect-pref KEY int|float|string VALUE");
    c.words = PrefKey(tokens[1]);
    const std::string& type = tokens[2].text;
    if (tokens[2].quoted) throw Fault{"the type is int, float or string, without quotes"};
    if (type == "int") {
        c.type = UiScript::ValueType::Int;
        const double v = Number(tokens[3], "an int", true);
        // A double holds every 32-bit whole number exactly, so these comparisons are exact. They
        // must come before the cast, which is undefined for values out of range. 5.0 is refused
        // for its point, although its value is whole.
        if (tokens[3].text.find('.') != std::string::npos || v != std::floor(v) || v < INT32_MIN || v > INT32_MAX)
            throw Fault{"an int is a whole number in 32 bits"};
        c.intValue = static_cast<int32_t>(v);
    } else if (type == "float") {
        c.type = UiScript::ValueType::Float;
        const double v = Number(tokens[3], "a float", true);
        // Stays below the largest float, about 3.4e38, so that the cast cannot end in infinity.
        if (std::fabs(v) > 3.0e38) throw Fault{"a float is out of range"};
        c.floatValue = static_cast<float>(v);
    } else if (type == "string") {
        c.type = UiScript::ValueType::String;
        // Words is not used here because it refuses an empty text, while a saved string may well
        // be expected to be empty.
        if (!tokens[3].quoted) throw Fault{"a string value must be in double quotes"};
        c.stringValue = tokens[3].text;
    } else {
        throw Fault{"the type is int, float or string, not '" + Shown(type) + "'"};
    }
}

// A picture goes next to the script: a plain relative name ending in .png, never a way out.
std::string PictureFile(const Token& token) {
    const std::string& f = token.text;
    // Five characters mean at least one before ".png".
    if (f.size() < 5 || f.size() > 120 || f.substr(f.size() - 4) != ".png")
        throw Fault{"a screenshot's file is a name ending in .png"};
    const std::filesystem::path path(f);
    if (path.is_absolute() || f.front() == '/') throw Fault{"a screenshot's file is relative to the script"};
    // Whole path parts are compared, so a..b.png passes and pics/../b.png does not.
    for (const auto& part : path)
        if (part == ".." || part == ".") throw Fault{"a screenshot's file may not contain . or .."};
    // Backslash and colon are not in the list, which keeps out Windows separators and drive names.
    for (char c : f)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.' || c == '/'))
            throw Fault{"a screenshot's file has letters, digits and _ - . / only"};
    return f;
}

struct Syntax {
    const char* name;
    Kind kind;
};
// Read goes from name to kind and KindName from kind to name, both through this table. The size
// has to grow with a new entry: with too many entries it does not compile, but a size too large
// leaves a null name that Read would compare with.
constexpr std::array<Syntax, 10> kCommands{{
    {"press", Kind::Press},
    {"key", Kind::Key},
    {"type", Kind::Type},
    {"hold", Kind::Hold},
    {"drag", Kind::Drag},
    {"wait", Kind::Wait},
    {"expect-pref", Kind::ExpectPref},
    {"expect-visible", Kind::ExpectVisible},
    {"expect-onscreen", Kind::ExpectOnscreen},
    {"screenshot", Kind::Screenshot},
}};

// Needs at least one token; Parse has already skipped the lines that have none.
UiScript::Command Read(const std::vector<Token>& t) {
    UiScript::Command c;
    const auto syntax = std::find_if(kCommands.begin(), kCommands.end(),
                                     [&](const Syntax& s) { return !t[0].quoted && t[0].text == s.name; });
    if (syntax == kCommands.end()) throw Fault{"no command is called '" + Shown(t[0].text) + "'"};
    c.kind = syntax->kind;
    switch (c.kind) {
        case Kind::Press:
        case Kind::ExpectVisible:
        case Kind::ExpectOnscreen:
        case Kind::Type:
            // The usage text is built from the name matched, as four commands share this case. The
            // temporary string lives until Arity returns, so its c_str() stays valid for the call.
            Arity(t, 2, (std::string(syntax->name) + " \"TEXT\"").c_str());
            c.words = Words(t[1]);
            break;
        case Kind::Key:
            Arity(t, 2, "key NAME");
            c.keys = Keys(t[1]);
            break;
        case Kind::Hold:
            Arity(t, 3, "hold \"TEXT\" SECONDS");
            c.words = Words(t[1]);
            c.seconds = Seconds(t[2], false);
            break;
        case Kind::Drag:
            Arity(t, 4, "drag \"TEXT\" DX DY");
            c.words = Words(t[1]);
            c.by = {Pixels(t[2]), Pixels(t[3])};
            break;
        case Kind::Wait:
            Arity(t, 2, "wait SECONDS");
            c.seconds = Seconds(t[1], true);
            break;
        case Kind::ExpectPref: Expected(t, c); break;
        case Kind::Screenshot:
            Arity(t, 2, "screenshot FILE.png");
            c.words = PictureFile(t[1]);
            break;
    }
    return c;
}

std::string LineError(int line, const std::string& why) { return "line " + std::to_string(line) + ": " + why; }

// Where a key has two names the longer-established order counts: KeyName returns the first match,
// so UpArrow must stand before Up, and Return before Enter, to be the name that is logged.
constexpr std::array<std::pair<const char*, KeyCode>, 19> kNamedKeys{{
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"Left", KeyCode::LeftArrow},
    {"Right", KeyCode::RightArrow},
    {"Space", KeyCode::Space},
    {"Escape", KeyCode::Escape},
    {"Return", KeyCode::Return},
    {"Enter", KeyCode::Return},
    {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"F11", KeyCode::F11},
}};

}  // namespace

// Letters and digits are worked out from their distance to A and 0, so "C" is KeyCode::A + 2; this
// needs those key codes to be consecutive. Only capitals match: "c" goes on to the table and is
// not found.
std::optional<KeyCode> UiScript::KeyNamed(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    for (const auto& [known, key] : kNamedKeys)
        if (name == known) return key;
    return std::nullopt;
}

// The reverse of KeyNamed, with the same arithmetic. A key that no script can name gives "?",
// which KeyNamed does not accept.
std::string UiScript::KeyName(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
    for (const auto& [known, named] : kNamedKeys)
        if (named == key) return known;
    return "?";
}

const char* UiScript::TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int: return "int";
        case ValueType::Float: return "float";
        case ValueType::String: return "string";
    }
    return "value";
}

std::string UiScript::KindName(Kind kind) {
    for (const Syntax& s : kCommands)
        if (s.kind == kind) return s.name;
    return "?";
}

// All or nothing: the first fault drops the commands read so far. A text with only blank lines and
// comments gives a script without commands, which is not a fault.
std::optional<UiScript> UiScript::Parse(std::string_view text, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "a script may hold at most " + std::to_string(kMaxBytes / 1024) + " KiB";
        return std::nullopt;
    }
    UiScript script;
    int number = 0;
    while (!text.empty()) {
        if (++number > kMaxLines) {
            error = "a script may hold at most " + std::to_string(kMaxLines) + " lines";
            return std::nullopt;
        }
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line needs no newline. A text that ends in one leaves nothing over here, so no
        // extra empty line is counted.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Takes the end off a Windows line; left there, the '\r' would be refused by Tokens as a
        // control character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            if (line.size() > kMaxLineBytes)
                throw Fault{"a line may hold at most " + std::to_string(kMaxLineBytes) + " bytes"};
            const std::vector<Token> tokens = Tokens(line);
            // The '#' may follow spaces, since the first token is what is looked at. A quoted "#"
            // does not start a comment; it goes to Read and fails there as an unknown command.
            if (tokens.empty() || (!tokens[0].quoted && tokens[0].text.starts_with('#'))) continue;
            Command c = Read(tokens);
            c.line = number;
            script.commands.push_back(std::move(c));
        } catch (const Fault& fault) {
            error = LineError(number, fault.why);
            return std::nullopt;
        }
    }
    return script;
}

// The size is checked before the buffer is made, so a huge file costs no memory. Parse checks the
// length again because it can also be called with a text of its own.
std::optional<UiScript> UiScript::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        error = "cannot read the script";
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        error = "a script may hold at most " + std::to_string(kMaxBytes / 1024) + " KiB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // Asks for exactly the size measured above, so a file that could not be opened or has become
    // shorter since then fails here. An empty file reads zero bytes and gives an empty script.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        error = "cannot read the script";
        return std::nullopt;
    }
    return Parse(text, error);
}

std::string UiScript::Describe(const Command& c) {
    // Undoes what Escaped did, so a newline in the text cannot break the log line in two. A quote
    // or backslash gets its backslash first and is then added itself by the last branch.
    auto quoted = [](const std::string& s) {
        std::string out = "\"";
        for (char ch : s) {
            if (ch == '"' || ch == '\\') out += '\\';
            if (ch == '\n')
                out += "\\n";
            else if (ch == '\b')
                out += "\\b";
            else
                out += ch;
        }
        return out + "\"";
    };
    auto number = [](double v) {
        // to_string writes six decimals: 3.5 comes as 3.500000 and is cut to 3.5. For 120 the
        // zeros go as far as the point, which is then dropped; the point is what protects the zero
        // of 120 itself.
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    const std::string name = KindName(c.kind);
    switch (c.kind) {
        case Kind::Press:
        case Kind::Type:
        case Kind::ExpectVisible:
        case Kind::ExpectOnscreen: return name + " " + quoted(c.words);
        case Kind::Key: {
            std::string keys;
            for (KeyCode k : c.keys) keys += (keys.empty() ? "" : "+") + KeyName(k);
            return name + " " + keys;
        }
        case Kind::Hold: return name + " " + quoted(c.words) + " " + number(c.seconds);
        case Kind::Drag: return name + " " + quoted(c.words) + " " + number(c.by.x) + " " + number(c.by.y);
        case Kind::Wait: return name + " " + number(c.seconds);
        case Kind::Screenshot: return name + " " + c.words;
        case Kind::ExpectPref: {
            // A key with a space needs its quotes back, or the line would read as five tokens
            // instead of four.
            const std::string key = c.words.find(' ') == std::string::npos ? c.words : quoted(c.words);
            const std::string head = name + " " + key + " " + TypeName(c.type) + " ";
            switch (c.type) {
                case ValueType::Int: return head + std::to_string(c.intValue);
                case ValueType::Float: return head + number(c.floatValue);
                case ValueType::String: return head + quoted(c.stringValue);
            }
            break;
        }
    }
    return name;
}

}  // namespace autoplay

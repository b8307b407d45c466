#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace text {

// The number formats the game's labels are written in, with the rules of the runtime its texts
// were authored for:
// - custom patterns of '0' (a digit that is always shown), '#' (a digit shown only when it is
//   significant), '.' and ',' (grouping by thousands when it stands between integer
//   placeholders): "#.#" shows 12.345 as "12.3", 0.5 as ".5" and 0.02 as "" (nothing);
//   "###,###,###,###" shows 1234567 as "1,234,567"; "00" shows 5 as "05".
//   Rounding is half away from zero on the exact value.
// - composite patterns: "{0}KM\n{1}M", "{0:00} : {1:00}", where {i:pattern} formats argument i
//   with a custom pattern and {i} writes it plainly.
class NumberFormat {
public:
    using Arg = std::variant<long long, double, std::string>;

    static std::string Custom(double value, std::string_view pattern);
    // Integers and decimals as the plain "{0}" form writes them: 25000 → "25000", 0.5 → "0.5".
    static std::string Plain(long long value);
    static std::string Plain(double value);
    static std::string Compose(std::string_view pattern, std::span<const Arg> args);
    // A braced list of arguments stays on the caller's stack: a label formatted every frame
    // allocates nothing but its text, and no more once the text fits in the string itself.
    static std::string Compose(std::string_view pattern, std::initializer_list<Arg> args) {
        return Compose(pattern, std::span<const Arg>(args.begin(), args.size()));
    }
};

}  // namespace text

/*
 * Parses one line of a test script into a ScriptCommand. The line is split into blank-separated
 * words, the first word picks the command, and the word count must match that command. Each
 * argument goes through a strict number or character reader. A blank line or a comment gives a
 * default-constructed command, while nullopt means the line is malformed.
 */
#include "harness/Script.h"
#include <charconv>
#include <vector>

namespace diz::harness {

namespace {

using Kind = ScriptCommand::Kind;
using input::PointerAction;

// A day of virtual time at most, so one line cannot keep a run polling practically forever.
constexpr double maximumWait = 86400000;

// Carriage return counts as blank, so lines ending in CR LF parse like the rest.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Empty text is not digits, which is what makes "5." and ".5" fail in decimal.
bool isDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits with an optional sign and an optional fraction; no exponents, no "inf" or "nan".
std::optional<double> decimal(std::string_view s) {
    // These checks reject what from_chars would otherwise accept or stop short on, such as
    // exponents, "inf" and trailing text. "-12.5" passes with body "12.5".
    std::string_view body = !s.empty() && (s[0] == '-' || s[0] == '+') ? s.substr(1) : s;
    size_t dot = body.find('.');
    if (!isDigits(body.substr(0, dot))) return std::nullopt;
    if (dot != std::string_view::npos && !isDigits(body.substr(dot + 1))) return std::nullopt;
    double value = 0;
    // from_chars takes a minus but not a plus, so a leading plus is skipped. s is not empty here,
    // because an empty body has already failed.
    const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
    if (std::from_chars(begin, s.data() + s.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<int32_t> integer(std::string_view s) {
    std::string_view body = !s.empty() && s[0] == '-' ? s.substr(1) : s;
    int32_t value = 0;
    if (!isDigits(body)) return std::nullopt;
    // A value outside int32_t gives an error and so nullopt, and "-" alone fails because its body
    // is empty.
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A decimal character code, or one character written as itself (UTF-8).
std::optional<int32_t> character(std::string_view s) {
    // Any all-digit word is read as a code, so the character 5 itself must be written as 53.
    if (isDigits(s)) return integer(s);
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // The lead byte gives the sequence length. A continuation byte, or a lead of 0xF8 or higher,
    // gives 0 and fails.
    size_t length = byte(0) < 0x80       ? 1
                    : byte(0) >> 5 == 6  ? 2
                    : byte(0) >> 4 == 14 ? 3
                    : byte(0) >> 3 == 30 ? 4
                                         : 0;
    if (length == 0 || s.size() != length) return std::nullopt;
    // Keeps the lead's payload bits: "é" (0xC3 0xA9) gives 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 =
    // 233.
    int32_t code = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (byte(i) >> 6 != 2) return std::nullopt;
        code = code << 6 | (byte(i) & 0x3F);
    }
    return code;
}

std::optional<PointerAction> action(std::string_view s, std::string_view down, std::string_view up) {
    if (s == down) return PointerAction::Down;
    if (s == "move") return PointerAction::Move;
    if (s == up) return PointerAction::Up;
    return std::nullopt;
}

bool point(std::string_view xs, std::string_view ys, ScriptCommand& command) {
    auto x = decimal(xs), y = decimal(ys);
    if (!x || !y) return false;
    command.x = *x;
    command.y = *y;
    return true;
}

// The rest of the line after the command word, blanks trimmed: a file name may hold spaces.
std::string_view rest(std::string_view line, std::string_view word) {
    // word is a view into line, so the pointer difference is the offset where the rest begins.
    size_t start = word.data() + word.size() - line.data();
    std::string_view tail = line.substr(start);
    while (!tail.empty() && isBlank(tail.front()))
        tail.remove_prefix(1);
    while (!tail.empty() && isBlank(tail.back()))
        tail.remove_suffix(1);
    return tail;
}

} // namespace

std::optional<ScriptCommand> parseScriptLine(std::string_view line) {
    std::vector<std::string_view> w = words(line);
    ScriptCommand command;
    // Only the first word is checked for '#'.
    if (w.empty() || w[0][0] == '#') return command;
    std::string_view name = w[0];
    size_t n = w.size();

    if (name == "wait" && n == 2) {
        auto ms = decimal(w[1]);
        if (!ms || *ms < 0 || *ms > maximumWait) return std::nullopt;
        command.kind = Kind::Wait;
        command.milliseconds = *ms;
    } else if (name == "touch" && (n == 5 || (n == 6 && w[5] == "primary"))) {
        auto a = action(w[1], "begin", "end");
        auto id = integer(w[2]);
        if (!a || !id || !point(w[3], w[4], command)) return std::nullopt;
        command.kind = Kind::Touch;
        command.action = *a;
        command.id = *id;
        command.primary = n == 6;
    } else if (name == "mouse" && n == 4) {
        auto a = action(w[1], "down", "up");
        if (!a || !point(w[2], w[3], command)) return std::nullopt;
        command.kind = Kind::Mouse;
        command.action = *a;
    } else if (name == "key" && (n == 3 || n == 4)) {
        auto code = integer(w[2]);
        // Without a fourth word the character code is 0. "key down 65 a" gives id 65 and charCode
        // 97.
        auto charCode = n == 4 ? character(w[3]) : std::optional<int32_t>(0);
        if ((w[1] != "down" && w[1] != "up") || !code || !charCode) return std::nullopt;
        command.kind = Kind::Key;
        command.action = w[1] == "down" ? PointerAction::Down : PointerAction::Up;
        command.id = *code;
        command.charCode = *charCode;
    } else if ((name == "activate" || name == "deactivate" || name == "quit") && n == 1) {
        command.kind = name == "activate"     ? Kind::Activate
                       : name == "deactivate" ? Kind::Deactivate
                                              : Kind::Quit;
    } else if (name == "resize" && n == 3) {
        auto width = integer(w[1]), height = integer(w[2]);
        auto fits = [](std::optional<int32_t> side) {
            return side && *side > 0 && *side <= maximumScriptStageSide;
        };
        if (!fits(width) || !fits(height)) return std::nullopt;
        command.kind = Kind::Resize;
        command.width = *width;
        command.height = *height;
    } else if ((name == "screenshot" || name == "dump") && n >= 2) {
        command.kind = name == "dump" ? Kind::Dump : Kind::Screenshot;
        command.path = rest(line, name);
    } else {
        return std::nullopt;
    }
    return command;
}

} // namespace diz::harness

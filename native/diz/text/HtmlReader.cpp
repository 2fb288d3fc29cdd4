/*
 * Parses a small HTML-like markup into UTF-32 text with format runs. The input is decoded to
 * UTF-32 first, then scanned once. A stack of open tags holds the format in effect: each
 * recognised opening tag pushes a copy of the current format with its own changes, and a closing
 * tag pops back to its match. Each character is appended with the top format. Paragraph tags do
 * not write a line break when they close; they set a pending break, which becomes one only if more
 * text follows.
 */
#include "text/HtmlReader.h"
#include "text/Utf8.h"
#include <cstdlib>
#include <optional>
#include <vector>

namespace diz::text {

namespace {

// ASCII whitespace only; this is used to skip around '=' inside tags.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
// Tag and attribute names allow ASCII letters, digits, '-', '_' and ':'; any other character ends
// a name.
bool isNameChar(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':';
}
char32_t lower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// The whole string must parse, so "12" is read but "12px" gives nullopt; leading whitespace is
// allowed by strtod.
std::optional<double> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    return *end == 0 ? std::optional(d) : std::nullopt;
}

// A '#' or "0x" prefix is required, followed by one to six hex digits, so "#FF0000" gives 0xFF0000
// while "red", "#" and "#1234567" give nullopt.
std::optional<int32_t> colour(const std::string& s) {
    size_t skip = s.starts_with('#') ? 1 : s.starts_with("0x") || s.starts_with("0X") ? 2 : 0;
    if (skip == 0 || s.size() == skip || s.size() > skip + 6) return std::nullopt;
    char* end = nullptr;
    long v = std::strtol(s.c_str() + skip, &end, 16);
    return *end == 0 ? std::optional(static_cast<int32_t>(v)) : std::nullopt;
}

struct Tag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attributes;

    // Answers the first attribute with that key, or null; keys were lowercased when they were
    // read.
    const std::string* attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
};

class Reader {
public:
    // The bottom entry has an empty name and the base format; close never pops it, so current()
    // always has a format.
    Reader(std::u32string_view in, const Format& base) : in_(in) { open_.push_back({"", base}); }

    // Each step is a comment, a tag, a character reference or one plain character; a '<' that
    // begins no comment or tag falls through and is output as text.
    StyledText read() {
        size_t i = 0;
        while (i < in_.size()) {
            char32_t c = in_[i];
            if (c == '<' && skipComment(i)) continue;
            Tag tag;
            if (c == '<' && readTag(i, tag)) {
                tag.closing ? close(tag.name) : open(tag);
                continue;
            }
            put(c == '&' ? reference(i) : in_[i++]);
        }
        return std::move(out_);
    }

private:
    struct Open {
        std::string name;
        Format format;
    };

    const Format& current() const { return open_.back().format; }

    // A paragraph that closed earlier adds its line break only now, so markup that ends with
    // "</p>" gets no trailing newline.
    void put(char32_t c) {
        if (pendingBreak_) append(U'\n');
        append(c);
    }
    // Each character joins the runs with the format in effect; FormatRuns::append merges it into
    // the previous run when the format is the same.
    void append(char32_t c) {
        pendingBreak_ = false;
        out_.text.push_back(c);
        out_.runs.append(1, current());
    }
    // A newline is added only when the text is mid-line or a break is pending, so
    // "<p>a</p><p>b</p>" gives "a\nb" and a leading "<p>" adds nothing.
    void startParagraph() {
        bool midLine = !out_.text.empty() && out_.text.back() != U'\n';
        if (pendingBreak_ || midLine) append(U'\n');
    }

    void open(const Tag& tag) {
        // br is handled even when written as "<br/>", and it is never pushed, so "</br>" is
        // ignored.
        if (tag.name == "br") {
            put(U'\n');
            return;
        }
        // Self-closing tags other than br have no text to format and are ignored.
        if (tag.selfClosing) return;
        Format f = current();
        // The alignment and bullet go on the characters that follow, because a paragraph takes its
        // attributes from its first character.
        if (tag.name == "p" || tag.name == "li") {
            startParagraph();
            if (const auto* a = tag.attribute("align"))
                if (auto align = alignFromName(*a)) f.align = *align;
            if (tag.name == "li") f.bullet = true;
        } else if (tag.name == "b") {
            f.bold = true;
        } else if (tag.name == "i") {
            f.italic = true;
        } else if (tag.name == "u") {
            f.underline = true;
        } else if (tag.name == "a") {
            if (const auto* v = tag.attribute("href")) f.url = *v;
            if (const auto* v = tag.attribute("target")) f.target = *v;
        } else if (tag.name == "font") {
            readFont(tag, f);
        } else if (tag.name == "textformat") {
            readTextFormat(tag, f);
        } else {
            // Unknown tags are not pushed, so their text keeps the enclosing format and their
            // closing tag matches nothing.
            return;
        }
        open_.push_back({tag.name, std::move(f)});
    }

    void readFont(const Tag& tag, Format& f) {
        if (const auto* v = tag.attribute("face"); v && !v->empty()) f.font = *v;
        // A leading sign makes the size relative: "+2" on a size of 12 gives 14 and "-2" gives 10,
        // and both are clamped.
        if (const auto* v = tag.attribute("size"))
            if (auto n = number(*v))
                f.size = clampedSize(v->starts_with('+') || v->starts_with('-') ? f.size + *n : *n);
        if (const auto* v = tag.attribute("color"))
            if (auto c = colour(*v)) f.color = *c;
        if (const auto* v = tag.attribute("letterspacing"))
            if (auto n = number(*v)) f.letterSpacing = clampedDistance(*n);
        // Any nonzero number turns kerning on; a value that is not a number leaves it as it was.
        if (const auto* v = tag.attribute("kerning"))
            if (auto n = number(*v)) f.kerning = *n != 0;
    }

    void readTextFormat(const Tag& tag, Format& f) {
        // Member pointers let the five distance attributes share one parse-and-clamp loop.
        std::pair<const char*, double Format::*> distances[] = {{"blockindent", &Format::blockIndent},
                                                                {"indent", &Format::indent},
                                                                {"leading", &Format::leading},
                                                                {"leftmargin", &Format::leftMargin},
                                                                {"rightmargin", &Format::rightMargin}};
        for (auto [key, member] : distances)
            if (const auto* v = tag.attribute(key))
                if (auto n = number(*v)) f.*member = clampedDistance(*n);
        // A tabstops attribute replaces the inherited list. Entries are split on commas and
        // unparseable ones are dropped, so "10, 20,x" gives [10, 20] and an empty value gives no
        // stops.
        if (const auto* v = tag.attribute("tabstops")) {
            f.tabStops.clear();
            // The bound is inclusive so that the last piece after the final comma is read; from
            // then moves past the end and the loop stops.
            for (size_t from = 0; from <= v->size();) {
                size_t comma = std::min(v->find(',', from), v->size());
                if (auto n = number(v->substr(from, comma - from)))
                    f.tabStops.push_back(static_cast<int32_t>(clampedDistance(*n)));
                from = comma + 1;
            }
        }
    }

    void close(const std::string& name) {
        // The search runs from the top down to the nearest open tag with this name, so closing it
        // also drops any tags opened inside it; index 0, the base, is never matched.
        for (size_t i = open_.size(); i-- > 1;) {
            if (open_[i].name != name) continue;
            open_.resize(i);
            if (name == "p" || name == "li") pendingBreak_ = true;
            return;
        }
    }

    bool skipComment(size_t& i) {
        if (in_.substr(i, 4) != U"<!--") return false;
        size_t end = in_.find(U"-->", i + 4);
        // An unterminated comment is not skipped, and its "<" then ends up as text because '!'
        // cannot start a tag name.
        if (end == std::u32string_view::npos) return false;
        i = end + 3;
        return true;
    }

    // A tag is "<", an optional "/", a name, attributes and ">"; anything else leaves "<" as text.
    bool readTag(size_t& i, Tag& tag) {
        size_t j = i + 1;
        if (j < in_.size() && in_[j] == '/') {
            tag.closing = true;
            ++j;
        }
        // "< b" or "<>" cannot start a name, so the '<' stays text.
        if (j >= in_.size() || !isNameChar(in_[j])) return false;
        tag.name = name(j);
        while (j < in_.size()) {
            char32_t c = in_[j];
            if (c == '>') {
                i = j + 1;
                return true;
            }
            // A second '<' before any '>' means this was not a tag; the caller then outputs the
            // first '<' as text and rescans from the next character.
            if (c == '<') return false;
            // The flag is set and j is left on the '>', which ends the tag on the next pass.
            if (c == '/' && j + 1 < in_.size() && in_[j + 1] == '>') {
                tag.selfClosing = true;
                ++j;
                continue;
            }
            // Whitespace and other characters between attributes are skipped one at a time.
            if (!isNameChar(c)) {
                ++j;
                continue;
            }
            std::string key = name(j);
            while (j < in_.size() && isSpace(in_[j]))
                ++j;
            std::string value;
            // An attribute with no '=' is kept with an empty value.
            if (j < in_.size() && in_[j] == '=') {
                ++j;
                while (j < in_.size() && isSpace(in_[j]))
                    ++j;
                if (!attributeValue(j, value)) return false;
            }
            tag.attributes.emplace_back(std::move(key), std::move(value));
        }
        return false;
    }

    // Lowercases ASCII letters; every name character is ASCII, so the narrowing cast keeps it
    // whole.
    std::string name(size_t& j) {
        std::string s;
        while (j < in_.size() && isNameChar(in_[j]))
            s += static_cast<char>(lower(in_[j++]));
        return s;
    }

    // A quoted value runs to the matching quote; an unquoted one stops at whitespace, '>' or '<'.
    // References are decoded in both, and the result is re-encoded to UTF-8.
    bool attributeValue(size_t& j, std::string& value) {
        std::u32string raw;
        if (j < in_.size() && (in_[j] == '"' || in_[j] == '\'')) {
            size_t end = in_.find(in_[j], j + 1);
            // A missing closing quote makes the whole tag fail, so its '<' is output as text.
            if (end == std::u32string_view::npos) return false;
            for (size_t k = j + 1; k < end;)
                raw += in_[k] == '&' ? reference(k) : in_[k++];
            j = end + 1;
        } else {
            while (j < in_.size() && !isSpace(in_[j]) && in_[j] != '>' && in_[j] != '<')
                raw += in_[j] == '&' ? reference(j) : in_[j++];
        }
        value = encodeUtf8(raw);
        return true;
    }

    // A character reference at in_[i] ('&'); one that names nothing is the "&" itself.
    char32_t reference(size_t& i) {
        size_t end = in_.find(U';', i + 1);
        // The ';' must come within 10 characters of the '&', so a stray '&' does not swallow a
        // long stretch of text looking for one.
        if (end != std::u32string_view::npos && end - i <= 10) {
            std::u32string_view body = in_.substr(i + 1, end - i - 1);
            char32_t c = namedOrNumbered(body);
            if (c != 0) {
                i = end + 1;
                return c;
            }
        }
        ++i;
        return U'&';
    }

    // Answers 0 for "no character", so a reference to code point 0 is treated as unknown. For
    // example "#65" and "#x41" both give 'A'.
    static char32_t namedOrNumbered(std::u32string_view body) {
        static constexpr std::pair<std::u32string_view, char32_t> named[] = {
            {U"lt", U'<'},   {U"gt", U'>'},    {U"amp", U'&'},
            {U"quot", U'"'}, {U"apos", U'\''}, {U"nbsp", U'\u00A0'}};
        for (auto [n, c] : named)
            if (body == n) return c;
        if (body.size() < 2 || body[0] != '#') return 0;
        bool hex = body[1] == 'x' || body[1] == 'X';
        std::string digits = encodeUtf8(body.substr(hex ? 2 : 1));
        if (digits.empty()) return 0;
        char* stop = nullptr;
        unsigned long v = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
        // strtoul must use every digit, and the result must be a code point above 0 up to 0x10FFFF
        // that is not a surrogate.
        bool valid = *stop == 0 && v > 0 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
        return valid ? static_cast<char32_t>(v) : 0;
    }

    // Views the UTF-32 copy that readHtml keeps alive for the reader's whole lifetime.
    std::u32string_view in_;
    std::vector<Open> open_;
    StyledText out_;
    // Set when a p or li closes and cleared by the next appended character.
    bool pendingBreak_ = false;
};

} // namespace

// The text is decoded before reading so every index and character works in whole code points.
StyledText readHtml(std::string_view markup, const Format& base) {
    std::u32string text = decodeUtf8(markup);
    return Reader(text, base).read();
}

} // namespace diz::text

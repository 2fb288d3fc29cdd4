/*
 * Checks text against the JSON grammar in one recursive-descent pass and can also pick out one
 * string member of the top-level object. Reader keeps a single offset into the text. Each rule
 * either advances that offset over what it matched or returns false. document() succeeds only when
 * one value, with whitespace around it, covers the whole text. The two public functions differ
 * only in the member name they give Reader and in whether they read found afterwards.
 */
#include "webos/Json.h"

namespace webos {

namespace {

// Holds views of the text and of the wanted name, not copies, so both must outlive the reader.
class Reader {
public:
    Reader(std::string_view text, std::string_view wanted) : text_(text), wanted_(wanted) {}

    bool document() {
        space();
        if (!value(0)) return false;
        space();
        // Anything after the value other than whitespace, as in "1 2", leaves at_ short of the end
        // and fails.
        return at_ == text_.size();
    }
    // Set only by object() at depth 0. When a member name repeats, a later string value replaces
    // an earlier one.
    std::optional<std::string> found;

private:
    bool more() const { return at_ < text_.size(); }
    // At the end of the text, peek returns a NUL, which no rule accepts as its next character.
    char peek() const { return more() ? text_[at_] : '\0'; }
    bool take(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    void space() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++at_;
    }
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    // `depth` counts the objects and arrays around the value, so one more may open only below the limit.
    bool value(int depth) {
        // The first character picks the rule, and an empty text or a stray character falls to
        // number(), which rejects it. With a limit of 256, a value may sit inside 256 nested
        // arrays but cannot open a 257th.
        switch (peek()) {
        case '{':
            return depth < maximumJsonDepth && object(depth);
        case '[':
            return depth < maximumJsonDepth && array(depth);
        case '"':
            return string(nullptr);
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    bool object(int depth) {
        ++at_;
        space();
        if (take('}')) return true;
        do {
            space();
            std::string key;
            if (!string(&key)) return false;
            space();
            if (!take(':')) return false;
            space();
            // Only string members of the outermost object are decoded into member. Any other value
            // is only checked, with no output string built.
            bool capture = depth == 0 && key == wanted_ && peek() == '"';
            std::string member;
            if (capture ? !string(&member) : !value(depth + 1)) return false;
            if (capture) found = std::move(member);
            space();
        } while (take(','));
        return take('}');
    }

    bool array(int depth) {
        ++at_;
        space();
        if (take(']')) return true;
        do {
            space();
            if (!value(depth + 1)) return false;
            space();
        } while (take(','));
        return take(']');
    }

    bool digits() {
        size_t start = at_;
        while (more() && peek() >= '0' && peek() <= '9')
            ++at_;
        return at_ > start;
    }

    bool number() {
        take('-');
        // After a '0' no further digit is taken, so "01" stops after the zero and the caller then
        // fails on the stray 1. A lone '-' fails here too.
        if (!take('0') && (peek() < '1' || peek() > '9' || !digits())) return false;
        if (take('.') && !digits()) return false;
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return true;
    }

    // Exactly four hex digits give 0 to 0xFFFF. Any other character, including the end of text,
    // gives -1.
    int hex() {
        int code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = peek();
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return -1;
            code = code * 16 + digit;
            ++at_;
        }
        return code;
    }

    // Encodes a code point as UTF-8, or does nothing when out is null. For example, 0xE9 becomes
    // the bytes 0xC3 0xA9.
    static void append(std::string* out, long code) {
        if (!out) return;
        if (code < 0x80) {
            *out += char(code);
        } else if (code < 0x800) {
            *out += char(0xC0 | code >> 6);
            *out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out += char(0xE0 | code >> 12);
            *out += char(0x80 | ((code >> 6) & 0x3F));
            *out += char(0x80 | (code & 0x3F));
        } else {
            *out += char(0xF0 | code >> 18);
            *out += char(0x80 | ((code >> 12) & 0x3F));
            *out += char(0x80 | ((code >> 6) & 0x3F));
            *out += char(0x80 | (code & 0x3F));
        }
    }

    // One escape after the backslash; surrogate pairs must come whole.
    bool escape(std::string* out) {
        char c = peek();
        ++at_;
        static constexpr std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        if (size_t i = from.find(c); c != 'u' && i != std::string_view::npos) {
            append(out, to[i]);
            return true;
        }
        if (c != 'u') return false;
        int code = hex();
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!word("\\u")) return false;
            int low = hex();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            append(out, 0x10000 + ((long(code) - 0xD800) << 10) + (low - 0xDC00));
            return true;
        }
        append(out, code);
        return true;
    }

    // One UTF-8 character of two to four bytes, no overlong forms and no surrogates.
    bool multibyte(std::string* out) {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[i]); };
        unsigned char lead = byte(at_);
        int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;
        if (length == 0 || at_ + length > text_.size()) return false;
        // Keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        long code = lead & (0xFF >> (length + 1));
        for (int i = 1; i < length; ++i) {
            if ((byte(at_ + i) & 0xC0) != 0x80) return false;
            code = code << 6 | (byte(at_ + i) & 0x3F);
        }
        // Lead bytes 0xC0 and 0xC1 are already excluded, which rules out overlong two-byte forms.
        // This check refuses overlong three-byte forms, encoded surrogates and four-byte values
        // outside 0x10000 to 0x10FFFF.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        if (out) out->append(text_.substr(at_, length));
        at_ += length;
        return true;
    }

    bool string(std::string* out) {
        if (!take('"')) return false;
        while (more()) {
            unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++at_;
                return true;
            }
            // Raw control characters, newline included, must be escaped inside a string.
            if (c < 0x20) return false;
            if (c == '\\') {
                ++at_;
                if (!escape(out)) return false;
            } else if (c >= 0x80) {
                if (!multibyte(out)) return false;
            } else {
                if (out) *out += char(c);
                ++at_;
            }
        }
        return false;
    }

    std::string_view text_;
    std::string_view wanted_;
    size_t at_ = 0;
};

} // namespace

bool isValidJson(std::string_view text) {
    return Reader(text, {}).document();
}

std::optional<std::string> topLevelString(std::string_view text, std::string_view member) {
    Reader reader(text, member);
    if (!reader.document()) return std::nullopt;
    // A valid document that is not an object, lacks the member or holds a non-string value there
    // leaves found empty.
    return reader.found;
}

} // namespace webos

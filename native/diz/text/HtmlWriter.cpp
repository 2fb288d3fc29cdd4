/*
 * Serialises text and its format runs back into the markup that readHtml accepts. The text is cut
 * into paragraphs at break characters, and each paragraph is wrapped in p or li, with a textformat
 * around it when it has block attributes. Every run, or part of a run, inside the paragraph is
 * written as a font element with all character attributes spelled out. The break characters
 * themselves are not written, because the paragraph tags stand for them.
 */
#include "text/HtmlWriter.h"
#include "text/Utf8.h"
#include <algorithm>
#include <cstdio>

namespace diz::text {

namespace {

// "%.10g" gives up to ten significant digits with no trailing zeros, so 12 is written as "12" and
// 0.5 as "0.5".
std::string number(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.10g", v);
    return s;
}

// Escapes the characters that readHtml would take as markup or as the end of a double-quoted
// value; the apostrophe needs no escape because every attribute here is double-quoted.
void appendEscaped(std::string& out, std::u32string_view text) {
    for (char32_t c : text) {
        switch (c) {
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        case U'&':
            out += "&amp;";
            break;
        case U'"':
            out += "&quot;";
            break;
        default:
            appendUtf8(out, c);
        }
    }
}

// The value is decoded to code points so it can pass through the same escaping as text.
void appendAttribute(std::string& out, const char* name, const std::string& value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, decodeUtf8(value));
    out += '"';
}

// textformat is written only when some block attribute differs from its default, so plain
// paragraphs stay short.
bool hasBlockFormat(const Format& f) {
    return f.blockIndent != 0 || f.indent != 0 || f.leading != 0 || f.leftMargin != 0 || f.rightMargin != 0 ||
           !f.tabStops.empty();
}

void openParagraph(std::string& out, const Format& f) {
    // Once any block attribute is set, all of them are written together, and an empty tabstops
    // value reads back as no stops.
    if (hasBlockFormat(f)) {
        out += "<textformat";
        appendAttribute(out, "blockindent", number(f.blockIndent));
        appendAttribute(out, "indent", number(f.indent));
        appendAttribute(out, "leading", number(f.leading));
        appendAttribute(out, "leftmargin", number(f.leftMargin));
        appendAttribute(out, "rightmargin", number(f.rightMargin));
        std::string stops;
        for (int32_t stop : f.tabStops)
            stops += (stops.empty() ? "" : ",") + std::to_string(stop);
        appendAttribute(out, "tabstops", stops);
        out += '>';
    }
    out += f.bullet ? "<li" : "<p";
    appendAttribute(out, "align", alignName(f.align));
    out += '>';
}

void closeParagraph(std::string& out, const Format& f) {
    out += f.bullet ? "</li>" : "</p>";
    if (hasBlockFormat(f)) out += "</textformat>";
}

// Every character attribute is written explicitly, not only the ones that differ from a default,
// and the a element appears only when there is a url or target. b, i and u close in reverse order
// so that they nest properly.
void appendRun(std::string& out, std::u32string_view text, const Format& f) {
    out += "<font";
    appendAttribute(out, "face", f.font);
    appendAttribute(out, "size", number(f.size));
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06X", f.color & 0xFFFFFF);
    appendAttribute(out, "color", colour);
    appendAttribute(out, "letterspacing", number(f.letterSpacing));
    appendAttribute(out, "kerning", f.kerning ? "1" : "0");
    out += '>';
    if (!f.url.empty() || !f.target.empty()) {
        out += "<a";
        appendAttribute(out, "href", f.url);
        appendAttribute(out, "target", f.target);
        out += '>';
    }
    if (f.bold) out += "<b>";
    if (f.italic) out += "<i>";
    if (f.underline) out += "<u>";
    appendEscaped(out, text);
    if (f.underline) out += "</u>";
    if (f.italic) out += "</i>";
    if (f.bold) out += "</b>";
    if (!f.url.empty() || !f.target.empty()) out += "</a>";
    out += "</font>";
}

} // namespace

std::string writeHtml(const std::u32string& text, const FormatRuns& runs, const Format& defaultFormat) {
    std::string out;
    int32_t length = static_cast<int32_t>(text.size());
    int32_t begin = 0;
    size_t run = 0;
    // The loop runs one step past the end so that the last paragraph is closed; empty text still
    // gives one empty paragraph in the default format.
    for (int32_t i = 0; i <= length; ++i) {
        if (i < length && !isParagraphBreak(text[i])) continue;
        // An empty paragraph in the middle takes the format of its break character; an empty final
        // paragraph, after a trailing break or in empty text, takes defaultFormat.
        const Format& paragraph = begin < length ? runs.at(begin) : defaultFormat;
        openParagraph(out, paragraph);
        // run is not reset between paragraphs. A run that crosses a break is written clipped to
        // this paragraph, and the break at r.end > i keeps it for the next paragraph. For "a\nb",
        // paragraphs [0,1) and [2,3) are written and the break at 1 is left out.
        for (; run < runs.runs().size() && runs.runs()[run].begin < i; ++run) {
            const auto& r = runs.runs()[run];
            int32_t from = std::max(r.begin, begin), to = std::min(r.end, i);
            if (from < to) appendRun(out, std::u32string_view(text).substr(from, to - from), r.format);
            if (r.end > i) break;
        }
        closeParagraph(out, paragraph);
        // A "\r\n" pair counts as one paragraph break, so it does not produce an extra empty
        // paragraph.
        if (i < length && text[i] == U'\r' && i + 1 < length && text[i + 1] == U'\n') ++i;
        begin = i + 1;
    }
    return out;
}

} // namespace diz::text

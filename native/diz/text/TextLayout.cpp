/*
 * Turns a field's text, format runs and default format into Pango layouts: one PangoLayout per
 * paragraph, or per piece of an over-long paragraph, with all their lines gathered in one list
 * whose tops stack down the whole text. Each paragraph keeps a table from its characters to byte
 * offsets in the UTF-8 handed to Pango, which byteIndex and charIndex use to move between field
 * indexes and Pango byte indexes. When the text is not wrapped, alignment is applied at query time
 * through a shift that depends on the area width passed in, which is why caretX, indexAt and spans
 * take that width.
 */
#include "text/TextLayout.h"
#include "text/Fonts.h"
#include "text/Utf8.h"
#include <algorithm>
#include <cmath>

namespace diz::text {

namespace {

// Pango units per pixel; multiply pixels by it for Pango and divide Pango values by it for pixels.
constexpr double unit = PANGO_SCALE;

// The caller owns the returned description and must free it.
PangoFontDescription* fontDescription(const Format& f) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, f.font.empty() ? std::string(defaultFontFamily).c_str()
                                                        : f.font.c_str());
    pango_font_description_set_weight(d, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, clampedSize(f.size) * unit);
    return d;
}

void insert(PangoAttrList* list, PangoAttribute* a, unsigned begin, unsigned end) {
    a->start_index = begin;
    a->end_index = end;
    pango_attr_list_insert(list, a);
}

void addCharacterAttributes(PangoAttrList* list, const Format& f, unsigned begin, unsigned end) {
    PangoFontDescription* d = fontDescription(f);
    insert(list, pango_attr_font_desc_new(d), begin, end);
    pango_font_description_free(d);
    // Scales an 8-bit channel to Pango's 16-bit range: 255 * 257 = 65535, 0 stays 0.
    auto channel = [&](int shift) { return static_cast<guint16>(((f.color >> shift) & 0xFF) * 257); };
    insert(list, pango_attr_foreground_new(channel(16), channel(8), channel(0)), begin, end);
    if (f.underline) insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), begin, end);
    if (f.letterSpacing != 0)
        insert(list, pango_attr_letter_spacing_new(static_cast<int>(clampedDistance(f.letterSpacing) * unit)),
               begin, end);
    // Kerning is turned off through a font feature rather than by any attribute of the font
    // itself.
    if (!f.kerning) insert(list, pango_attr_font_features_new("kern 0"), begin, end);
}

PangoAlignment pangoAlignment(Align align) {
    switch (align) {
    case Align::Center:
        return PANGO_ALIGN_CENTER;
    case Align::Right:
        return PANGO_ALIGN_RIGHT;
    default:
        // Justify falls to left here; justification is switched on separately with
        // pango_layout_set_justify.
        return PANGO_ALIGN_LEFT;
    }
}

double alignFactor(Align align) {
    // Fraction of the spare width placed before a paragraph when it is not wrapped.
    return align == Align::Center ? 0.5 : align == Align::Right ? 1.0 : 0.0;
}

// Pango measures in 32-bit integers of 1/1024 pixel, so a line must stay well under two million pixels
// wide. Paragraphs longer than a safe number of characters for the widest characters the text's
// formats allow (four ems plus letter spacing) are laid out in pieces, each starting a new line.
int32_t pieceLimit(const LayoutSource& source) {
    auto widest = [](const Format& f) {
        return 4 * clampedSize(f.size) + std::abs(clampedDistance(f.letterSpacing));
    };
    double largest = widest(source.defaultFormat);
    for (const auto& run : source.runs.runs())
        largest = std::max(largest, widest(run.format));
    // With a clamped size of 12 and no letter spacing, the widest character counts 48, so the
    // limit is 1500000 / 48 = 31250 characters; it never drops below 64.
    return std::max(64, static_cast<int32_t>(1500000 / largest));
}

// Where the piece from `begin` ends: the paragraph's end when it fits, otherwise after a space near
// the limit, so that a wrapped paragraph breaks where it could have anyway.
int32_t pieceEnd(const std::u32string& text, int32_t begin, int32_t end, int32_t limit) {
    // Looks back at most limit / 8 characters from the hard cut for a space and cuts just after
    // it; a limit of 64 looks at 8 characters. With no space there, it cuts at the limit.
    if (end - begin <= limit) return end;
    int32_t cut = begin + limit;
    for (int32_t i = cut; i > cut - limit / 8; --i)
        if (text[i - 1] == U' ') return i;
    return cut;
}

} // namespace

TextLayout::TextLayout(const LayoutSource& source) {
    const std::u32string& text = source.text;
    int32_t length = static_cast<int32_t>(text.size());
    int32_t limit = pieceLimit(source);
    int32_t begin = 0;
    // The loop runs to i == length so that the text after the last break, even when empty, is laid
    // out as a paragraph.
    for (int32_t i = 0; i <= length; ++i) {
        if (i < length && !isParagraphBreak(text[i])) continue;
        // An empty paragraph takes its format from its line break; the one after the last break
        // (or of an empty text) from the field's default format.
        const Format& format = begin < length ? source.runs.at(begin) : source.defaultFormat;
        int32_t from = begin;
        do {
            int32_t to = pieceEnd(text, from, i, limit);
            // Every piece after the first is marked continued, so it gets no bullet and no
            // first-line indent.
            addParagraph(source, from, to, format, from != begin);
            from = to;
        } while (from < i);
        // A CR followed by LF counts as one break, and the next paragraph begins after both.
        if (i < length && text[i] == U'\r' && i + 1 < length && text[i + 1] == U'\n') ++i;
        begin = i + 1;
    }
    if (!lines_.empty()) textHeight_ = lines_.back().top + lines_.back().height;
}

TextLayout::~TextLayout() {
    // Lines keep pointers into these layouts, so they are valid only as long as this object.
    for (Paragraph& p : paragraphs_)
        g_object_unref(p.layout);
}

void TextLayout::addParagraph(const LayoutSource& source, int32_t begin, int32_t end, const Format& format,
                              bool continued) {
    Paragraph p{pango_layout_new(textContext()), begin, end, {}, format.leftMargin + format.blockIndent,
                alignFactor(format.align),       0};
    // A bullet prefix shifts every byte offset. byteOfChar[k] is where character begin + k starts
    // in the shown bytes, and one extra entry marks the end.
    std::string shown = format.bullet && !continued ? "\u2022 " : "";
    p.byteOfChar.reserve(end - begin + 1);
    for (int32_t i = begin; i < end; ++i) {
        p.byteOfChar.push_back(static_cast<int32_t>(shown.size()));
        char32_t c = source.text[i];
        // Password fields show '*' for each character; a NUL is shown as U+FFFD so no zero byte
        // reaches Pango.
        appendUtf8(shown, source.password ? U'*' : c == 0 ? U'\uFFFD' : c);
    }
    p.byteOfChar.push_back(static_cast<int32_t>(shown.size()));

    PangoAttrList* attributes = pango_attr_list_new();
    const auto& runs = source.runs.runs();
    // Finds the first run whose end lies past begin, so the run holding the paragraph's first
    // character; that run's attributes start at byte 0, which gives the bullet its format.
    auto run = std::upper_bound(runs.begin(), runs.end(), begin,
                                [](int32_t i, const FormatRuns::Run& r) { return i < r.end; });
    for (; run != runs.end() && run->begin < end; ++run) {
        int32_t from = std::max(run->begin, begin), to = std::min(run->end, end);
        addCharacterAttributes(attributes, run->format, from == begin ? 0 : p.byteOfChar[from - begin],
                               p.byteOfChar[to - begin]);
    }
    // An empty paragraph has no runs of its own, so its bullet takes the paragraph's format.
    if (begin == end && !shown.empty()) addCharacterAttributes(attributes, format, 0, p.byteOfChar.back());

    PangoFontDescription* font = fontDescription(format);
    // The layout's base font sets the height of lines no attribute covers, such as an empty
    // paragraph's.
    pango_layout_set_font_description(p.layout, font);
    pango_font_description_free(font);
    pango_layout_set_auto_dir(p.layout, FALSE);
    pango_layout_set_text(p.layout, shown.data(), static_cast<int>(shown.size()));
    pango_layout_set_attributes(p.layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(p.layout, pangoAlignment(format.align));
    pango_layout_set_justify(p.layout, format.align == Align::Justify);
    double indent = continued ? 0 : format.indent;
    pango_layout_set_indent(p.layout, static_cast<int>(indent * unit));
    if (!format.tabStops.empty()) {
        // Tab positions are in pixels (TRUE) and measured from the layout's origin, so each stop
        // is made relative to the paragraph's left edge and never negative.
        PangoTabArray* tabs = pango_tab_array_new(static_cast<int>(format.tabStops.size()), TRUE);
        for (size_t i = 0; i < format.tabStops.size(); ++i)
            pango_tab_array_set_tab(tabs, static_cast<int>(i), PANGO_TAB_LEFT,
                                    std::max(0, static_cast<int>(format.tabStops[i] - p.left)));
        pango_layout_set_tabs(p.layout, tabs);
        pango_tab_array_free(tabs);
    }
    if (source.wordWrap) {
        double available = source.areaWidth - p.left - format.rightMargin;
        // The wrap width excludes both margins and is at least one pixel. Pango then aligns within
        // that width, so the query-time shift is turned off.
        pango_layout_set_width(p.layout, static_cast<int>(std::max(1.0, available) * unit));
        pango_layout_set_wrap(p.layout, PANGO_WRAP_WORD_CHAR);
        p.alignFactor = 0;
    }
    PangoRectangle whole;
    pango_layout_get_extents(p.layout, nullptr, &whole);
    // Width the paragraph needs including its margins; shift centres or right-aligns against it.
    p.occupied = p.left + format.rightMargin + whole.width / unit;

    size_t paragraph = paragraphs_.size();
    // Leading separates paragraphs as well as the lines within one, and tops run on from the
    // previous paragraph's last line.
    double top = lines_.empty() ? 0 : lines_.back().top + lines_.back().height + format.leading;
    size_t first = lines_.size();
    PangoLayoutIter* iter = pango_layout_get_iter(p.layout);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        double height = logical.height / unit;
        // The end stored here is the paragraph's end and holds only for its last line; the loop
        // below corrects the others.
        lines_.push_back({line, paragraph, charIndex(p, line->start_index), end, logical.x / unit, top,
                          height, (pango_layout_iter_get_baseline(iter) - logical.y) / unit,
                          logical.width / unit});
        double indent =
            lines_.size() - 1 == first ? std::max(0.0, format.indent) : std::max(0.0, -format.indent);
        textWidth_ = std::max(textWidth_, p.left + indent + logical.width / unit);
        top += height + format.leading;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    for (size_t i = first; i + 1 < lines_.size(); ++i)
        lines_[i].end = lines_[i + 1].begin;
    paragraphs_.push_back(std::move(p));
}

double TextLayout::shift(const Paragraph& p, double areaWidth) const {
    // With area 200, occupied 120 and centred text, the paragraph moves 40 right; it never moves
    // left when the text is wider.
    return p.alignFactor * std::max(0.0, areaWidth - p.occupied);
}

double TextLayout::lineLeft(const Line& line, double areaWidth) const {
    const Paragraph& p = paragraphs_[line.paragraph];
    return p.left + line.x + shift(p, areaWidth);
}

int32_t TextLayout::byteIndex(const Paragraph& p, int32_t index) const {
    // Indexes outside the paragraph clamp to its first or end byte.
    int32_t i = std::clamp(index - p.begin, 0, static_cast<int32_t>(p.byteOfChar.size()) - 1);
    return p.byteOfChar[i];
}

int32_t TextLayout::charIndex(const Paragraph& p, int32_t byte) const {
    auto it = std::upper_bound(p.byteOfChar.begin(), p.byteOfChar.end(), byte);
    int32_t offset = static_cast<int32_t>(it - p.byteOfChar.begin()) - 1;
    // A byte inside a bullet lies before byteOfChar[0], gives offset -1 and maps to the
    // paragraph's first character.
    return p.begin + std::clamp(offset, 0, p.end - p.begin);
}

size_t TextLayout::lineOf(int32_t index) const {
    auto it = std::upper_bound(lines_.begin(), lines_.end(), index,
                               [](int32_t i, const Line& l) { return i < l.begin; });
    return it == lines_.begin() ? 0 : static_cast<size_t>(it - lines_.begin()) - 1;
}

double TextLayout::caretX(int32_t index, double areaWidth) const {
    if (lines_.empty()) return 0;
    const Line& line = lines_[lineOf(index)];
    int x = 0;
    pango_layout_line_index_to_x(line.line, byteIndex(paragraphs_[line.paragraph], index), FALSE, &x);
    return lineLeft(line, areaWidth) + x / unit;
}

int32_t TextLayout::indexAt(double x, double y, double areaWidth) const {
    if (lines_.empty()) return 0;
    // A point above the first line lands on it, and one below the text lands on the last line.
    auto it = std::find_if(lines_.begin(), lines_.end(), [y](const Line& l) { return y < l.top + l.height; });
    const Line& line = it == lines_.end() ? lines_.back() : *it;
    int byte = 0, trailing = 0;
    pango_layout_line_x_to_index(line.line, static_cast<int>((x - lineLeft(line, areaWidth)) * unit), &byte,
                                 &trailing);
    // trailing moves past a character when the point falls in its trailing half; the clamp keeps
    // the result within the chosen line.
    return std::clamp(charIndex(paragraphs_[line.paragraph], byte) + trailing, line.begin, line.end);
}

std::vector<std::pair<double, double>> TextLayout::spans(const Line& line, int32_t begin, int32_t end,
                                                         double areaWidth) const {
    std::vector<std::pair<double, double>> out;
    begin = std::max(begin, line.begin);
    end = std::min(end, line.end);
    if (begin >= end) return out;
    const Paragraph& p = paragraphs_[line.paragraph];
    int* ranges = nullptr;
    int count = 0;
    // Pango may return several x ranges for mixed-direction text; each is turned into a pixel
    // interval in area coordinates.
    pango_layout_line_get_x_ranges(line.line, byteIndex(p, begin), byteIndex(p, end), &ranges, &count);
    double left = p.left + shift(p, areaWidth);
    for (int i = 0; i < count; ++i)
        out.emplace_back(left + ranges[2 * i] / unit, left + ranges[2 * i + 1] / unit);
    g_free(ranges);
    return out;
}

int32_t TextLayout::maxScrollV(double visibleHeight) const {
    int32_t n = static_cast<int32_t>(lines_.size());
    if (n == 0) return 1;
    double bottom = lines_.back().top + lines_.back().height;
    for (int32_t i = 0; i < n; ++i)
        if (bottom - lines_[i].top <= visibleHeight) return i + 1;
    return n;
}

int32_t TextLayout::bottomScrollV(int32_t scrollV, double visibleHeight) const {
    int32_t n = static_cast<int32_t>(lines_.size());
    if (n == 0) return 1;
    int32_t last = std::clamp(scrollV, 1, n) - 1;
    double top = lines_[last].top;
    // Adds lines while their bottoms stay within the visible height from the first line shown:
    // with the lines above, scrollV 1 and 50 visible, it answers 2.
    while (last + 1 < n && lines_[last + 1].top + lines_[last + 1].height - top <= visibleHeight)
        ++last;
    return last + 1;
}

} // namespace diz::text

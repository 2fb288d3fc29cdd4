#pragma once
#include "text/FormatRuns.h"
#include <pango/pango.h>
#include <string>
#include <vector>

namespace diz::text {

// What a layout is made from.
struct LayoutSource {
    const std::u32string& text;
    const FormatRuns& runs;
    const Format& defaultFormat;
    double areaWidth; // the field's width less its gutters
    bool wordWrap;
    bool password;
};

// The lines of a field's text, laid out one paragraph at a time (each paragraph has its own
// alignment, margins and indents) and stacked with each line's leading below it. Positions are in
// the text area: x from its left edge, y from the top of the first line.
class TextLayout {
public:
    struct Line {
        PangoLayoutLine* line; // belongs to its paragraph's layout
        size_t paragraph;
        int32_t begin; // characters of the text shown on the line
        int32_t end;
        double x; // the line's offset within its paragraph (indent, alignment among the paragraph's lines)
        double top;
        double height;
        double ascent;
        double width;
    };

    explicit TextLayout(const LayoutSource& source);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }

    // Where a line starts in a text area of the given width (unwrapped text is aligned to the area).
    double lineLeft(const Line& line, double areaWidth) const;
    // The line holding a character position (the last line for the end of the text).
    size_t lineOf(int32_t index) const;
    double caretX(int32_t index, double areaWidth) const;
    // The character position nearest to a point of the text area.
    int32_t indexAt(double x, double y, double areaWidth) const;
    // The stretches of a line covered by [begin, end), as (left, right) pairs in the text area.
    std::vector<std::pair<double, double>> spans(const Line& line, int32_t begin, int32_t end,
                                                 double areaWidth) const;

    // Scrolling: lines are numbered from 1; a window shows whole lines from its top line down.
    int32_t maxScrollV(double visibleHeight) const;
    int32_t bottomScrollV(int32_t scrollV, double visibleHeight) const;

private:
    struct Paragraph {
        PangoLayout* layout;
        int32_t begin;
        int32_t end;
        std::vector<int32_t> byteOfChar; // for begin..end, the last entry the end of the shown text
        double left;
        double alignFactor; // share of the width that unwrapped lines leave free put before them
        double occupied;    // width taken by margins and the widest unwrapped line
    };

    // A continued paragraph is a later piece of a long one: no bullet, no first-line indent.
    void addParagraph(const LayoutSource& source, int32_t begin, int32_t end, const Format& format,
                      bool continued);
    int32_t byteIndex(const Paragraph& p, int32_t index) const;
    int32_t charIndex(const Paragraph& p, int32_t byte) const;
    double shift(const Paragraph& p, double areaWidth) const;

    std::vector<Paragraph> paragraphs_;
    std::vector<Line> lines_;
    double textWidth_ = 0;
    double textHeight_ = 0;
};

} // namespace diz::text

/*
 * Keeps a text field's characters as UTF-32 code points, alongside runs that give each character a
 * format, and rebuilds a TextLayout lazily the first time layout() is called after a change
 * dropped it. Setters take one of two paths. layoutChanged drops the cached layout, reruns
 * auto-size and reports a content change, while lookChanged only reports the change. Scroll
 * positions are stored as asked for and clamped again on every read, because the layout they
 * depend on may have changed since. Editing goes through replace, which rewrites text and runs
 * together, collapses the selection to the end of the insertion and then scrolls the caret into
 * view.
 */
#include "text/TextContent.h"
#include "text/HtmlReader.h"
#include "text/HtmlWriter.h"
#include "text/TextPainter.h"
#include "text/Utf8.h"
#include <algorithm>
#include <cmath>

namespace diz::text {

namespace {

// Rounds a measure up to whole pixels and clamps it to the int32 range, so a negative difference
// reads as 0 and a huge one cannot overflow the cast; 12.2 gives 13, -5.0 gives 0.
int32_t pixels(double v) {
    return static_cast<int32_t>(std::clamp(std::ceil(v), 0.0, 2147483647.0));
}

} // namespace

TextContent::TextContent(nodes::Node& node) : node_(node) {}

// The kind is checked before the cast, so a null node or a node of another kind yields null.
TextContent* textFieldOf(nodes::Node* node) {
    if (!node || node->kind() != nodes::Node::Kind::Text) return nullptr;
    return dynamic_cast<TextContent*>(node->body());
}

std::string TextContent::text() const {
    return encodeUtf8(text_);
}

void TextContent::setText(std::string_view utf8) {
    // Every character set this way takes the current default format, because the runs are reset to
    // one format over the new length; textChanged then pulls anchor and caret back inside the new
    // text.
    text_ = decodeUtf8(utf8);
    runs_.reset(length(), defaultFormat_);
    textChanged();
}

std::string TextContent::htmlText() const {
    return writeHtml(text_, runs_, defaultFormat_);
}

void TextContent::setHtmlText(std::string_view markup) {
    // The reader is passed the default format and returns text and runs together, so both are
    // replaced at once and stay the same length.
    StyledText styled = readHtml(markup, defaultFormat_);
    text_ = std::move(styled.text);
    runs_ = std::move(styled.runs);
    textChanged();
}

void TextContent::setDefaultFormat(const FormatPatch& patch) {
    patch.applyTo(defaultFormat_);
    // An empty text (or an empty last paragraph) is laid out in the default format.
    layoutChanged();
}

// Worked example on "ab\ncd" (n = 5) with begin 1 and end -1: end becomes 2, the paragraph walk
// stops at 0 going back and at the break at 2 going forward, so runs_.apply gets the character
// range 1..2 and the paragraph range 0..3, which includes the paragraph's break. Both indexes
// negative selects 0..n.
void TextContent::setFormat(const FormatPatch& patch, int32_t begin, int32_t end) {
    int32_t n = length();
    bool whole = begin < 0;
    if (whole) begin = 0;
    if (end < 0) end = whole ? n : begin + 1;
    begin = std::clamp(begin, 0, n);
    end = std::clamp(end, begin, n);
    // An empty range, including any range on empty text, changes nothing and keeps the cached
    // layout.
    if (begin == end) return;
    int32_t paragraphBegin = begin;
    while (paragraphBegin > 0 && !isParagraphBreak(text_[paragraphBegin - 1]))
        --paragraphBegin;
    // Starts at the range's last character, so a range ending on a break closes its paragraph just
    // after that break.
    int32_t paragraphEnd = end - 1;
    while (paragraphEnd < n && !isParagraphBreak(text_[paragraphEnd]))
        ++paragraphEnd;
    runs_.apply(patch, begin, end, paragraphBegin, std::min(paragraphEnd + 1, n));
    layoutChanged();
}

const Format& TextContent::formatAt(int32_t index) const {
    // Out-of-range indexes read the first or last character's format; empty text has no runs, so
    // the default format answers.
    return text_.empty() ? defaultFormat_ : runs_.at(std::clamp(index, 0, length() - 1));
}

void TextContent::setTextColor(int32_t rgb) {
    FormatPatch patch;
    // Only the low 24 bits are kept. The colour goes to the default format and to every existing
    // character, with an empty paragraph range of 0..0.
    patch.color = rgb & 0xFFFFFF;
    patch.applyTo(defaultFormat_);
    runs_.apply(patch, 0, length(), 0, 0);
    layoutChanged();
}

void TextContent::setWidth(double width) {
    // A non-finite width is ignored and a negative one becomes 0. The area width affects line
    // breaking only when wrapping, so otherwise only the look changes.
    width_ = std::isfinite(width) ? std::max(0.0, width) : width_;
    if (wordWrap_)
        layoutChanged();
    else
        lookChanged();
}

void TextContent::setHeight(double height) {
    height_ = std::isfinite(height) ? std::max(0.0, height) : height_;
    lookChanged();
}

bool TextContent::setBoxWidth(double width) {
    setWidth(width);
    return true;
}

bool TextContent::setBoxHeight(double height) {
    setHeight(height);
    return true;
}

void TextContent::setAutoSize(AutoSize mode) {
    autoSize_ = mode;
    layoutChanged();
}

void TextContent::setWordWrap(bool v) {
    wordWrap_ = v;
    layoutChanged();
}

void TextContent::setDisplayAsPassword(bool v) {
    password_ = v;
    layoutChanged();
}

void TextContent::setSelectable(bool v) {
    selectable_ = v;
    lookChanged();
}

void TextContent::setInput(bool v) {
    input_ = v;
    lookChanged();
}

void TextContent::setBorder(bool v) {
    border_ = v;
    lookChanged();
}

void TextContent::setBorderColor(int32_t rgb) {
    borderColor_ = rgb & 0xFFFFFF;
    lookChanged();
}

void TextContent::setBackground(bool v) {
    background_ = v;
    lookChanged();
}

void TextContent::setBackgroundColor(int32_t rgb) {
    backgroundColor_ = rgb & 0xFFFFFF;
    lookChanged();
}

// scrollV_ may be stale after the text or size changed, so it is clamped to 1..maxScrollV on each
// read rather than trusted.
int32_t TextContent::scrollV() {
    return std::clamp(scrollV_, 1, maxScrollV());
}

void TextContent::setScrollV(int32_t line) {
    scrollV_ = std::clamp(line, 1, maxScrollV());
    lookChanged();
}

int32_t TextContent::maxScrollV() {
    return layout().maxScrollV(areaHeight());
}

int32_t TextContent::bottomScrollV() {
    return layout().bottomScrollV(scrollV(), areaHeight());
}

int32_t TextContent::scrollH() {
    return std::clamp(scrollH_, 0, maxScrollH());
}

void TextContent::setScrollH(int32_t pixels) {
    scrollH_ = std::clamp(pixels, 0, maxScrollH());
    lookChanged();
}

int32_t TextContent::maxScrollH() {
    // How far the laid-out text is wider than the area; 0 when it fits.
    return pixels(layout().textWidth() - areaWidth());
}

void TextContent::setSelection(int32_t anchor, int32_t caret) {
    // Each end is clamped to 0..length on its own; the anchor may lie after the caret, which is
    // why selectionBegin and selectionEnd take min and max.
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
    lookChanged();
}

void TextContent::setFocused(bool v) {
    focused_ = v;
    lookChanged();
}

bool TextContent::typeText(std::string_view utf8) {
    if (!input_) return false;
    std::u32string typed = decodeUtf8(utf8);
    if (!multiline_) std::erase_if(typed, isParagraphBreak);
    int32_t begin = selectionBegin(), end = selectionEnd();
    if (maxChars_ > 0) {
        // Room is maxChars less the characters that survive the replacement. With maxChars 10,
        // length 8 and 2 selected, room is 4, so typing 6 characters keeps the first 4.
        int32_t room = std::max(0, maxChars_ - (length() - (end - begin)));
        if (static_cast<int32_t>(typed.size()) > room) typed.resize(room);
    }
    // With a non-empty selection, an empty result still deletes the selection and counts as a
    // change.
    if (typed.empty() && begin == end) return false;
    replace(begin, end, typed);
    return true;
}

bool TextContent::erase(bool forward) {
    if (!input_) return false;
    int32_t begin = selectionBegin(), end = selectionEnd();
    if (begin == end) {
        // With no selection, erase reaches one character back or forward; at the matching edge of
        // the text nothing is removed.
        if (forward ? end >= length() : begin <= 0) return false;
        forward ? ++end : --begin;
    }
    replace(begin, end, {});
    return true;
}

void TextContent::replace(int32_t begin, int32_t end, const std::u32string& with) {
    text_.replace(begin, end - begin, with);
    runs_.erase(begin, end);
    // Inserted characters take the default format whatever surrounds them.
    runs_.insert(begin, static_cast<int32_t>(with.size()), defaultFormat_);
    anchor_ = caret_ = begin + static_cast<int32_t>(with.size());
    // The layout must be dropped before revealCaret, which rebuilds it to place the new caret; in
    // the other order it would measure the old text.
    layoutChanged();
    revealCaret();
}

int32_t TextContent::indexAtPoint(double x, double y) {
    const TextLayout& l = layout();
    // Converts node coordinates to layout coordinates: the gutter is removed, the horizontal
    // scroll is added, and so is the top of the first line shown.
    double top = l.lines().empty() ? 0 : l.lines()[scrollV() - 1].top;
    return l.indexAt(x - gutter + scrollH(), y - gutter + top, areaWidth());
}

// Keeps the caret's line between the first and last lines shown, and its position in the width shown.
void TextContent::revealCaret() {
    const TextLayout& l = layout();
    if (l.lines().empty()) return;
    int32_t line = static_cast<int32_t>(l.lineOf(caret_)) + 1;
    if (line < scrollV())
        scrollV_ = line;
    else if (int32_t bottom = bottomScrollV(); line > bottom)
        scrollV_ = scrollV() + line - bottom;
    double x = l.caretX(caret_, areaWidth());
    if (x < scrollH())
        scrollH_ = static_cast<int32_t>(std::floor(x));
    else if (x > scrollH() + areaWidth())
        scrollH_ = pixels(x - areaWidth());
}

const TextLayout& TextContent::layout() {
    // Built on first use after each reset; a returned reference is invalid once any layoutChanged
    // destroys the layout.
    if (!layout_)
        layout_ = std::make_unique<TextLayout>(
            LayoutSource{text_, runs_, defaultFormat_, areaWidth(), wordWrap_, password_});
    return *layout_;
}

void TextContent::textChanged() {
    // Needed because the new text may be shorter than the old selection.
    anchor_ = std::min(anchor_, length());
    caret_ = std::min(caret_, length());
    layoutChanged();
}

void TextContent::layoutChanged() {
    // Dropped before auto-size so that applyAutoSize measures the new text, not the cached layout.
    layout_.reset();
    if (autoSize_ != AutoSize::None) applyAutoSize();
    contentChanged();
}

void TextContent::lookChanged() {
    contentChanged();
}

// The box follows the text: its height always, its width only for unwrapped text, keeping the left
// edge, the right edge or the centre where it was.
void TextContent::applyAutoSize() {
    const TextLayout& l = layout();
    height_ = l.textHeight() + 2 * gutter;
    if (wordWrap_) return;
    double grown = l.textWidth() + 2 * gutter;
    // Fraction of the width change that the node moves by. For Right, with width 100 and grown 60,
    // dx is 40, so the right edge stays put; for Center it is 20.
    double keep = autoSize_ == AutoSize::Right ? 1.0 : autoSize_ == AutoSize::Center ? 0.5 : 0.0;
    double dx = (width_ - grown) * keep;
    width_ = grown;
    if (dx != 0) {
        // The shift runs along the node's own transformed x axis, the matrix's a and b entries, so
        // a rotated field still keeps its edge.
        const nodes::Affine& m = node_.matrix();
        node_.setX(node_.x() + dx * m.a);
        node_.setY(node_.y() + dx * m.b);
    }
}

void TextContent::draw(cairo_t* cr, const nodes::RenderState& state) {
    paintTextField(cr, *this);
}

nodes::Box TextContent::bounds() const {
    return nodes::Box::of({0, 0, width_, height_});
}

bool TextContent::hit(double x, double y) const {
    // Tested against the whole box, gutter included, in the field's own space.
    return bounds().contains(x, y);
}

} // namespace diz::text

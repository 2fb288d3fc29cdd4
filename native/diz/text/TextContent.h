#pragma once
// A text field: the body of a node made with Kind::Text. It owns the field's text with its formats,
// its box (a width and height of its own, not the node's scale), its behaviour and look, and lays the
// text out on demand; every change that shows marks the scene changed.
//
// The box has a gutter of two pixels on every side; the text area inside it is where lines are laid
// out and scrolled. Vertical scrolling counts lines from 1; horizontal scrolling counts pixels.
#include "nodes/Node.h"
#include "text/FormatRuns.h"
#include "text/TextLayout.h"
#include <memory>
#include <string>
#include <string_view>

namespace diz::text {

// Indexes as the program sends them.
enum class AutoSize { Center = 0, Left = 1, None = 2, Right = 3 };

class TextContent final : public nodes::NodeContent {
public:
    static constexpr double gutter = 2;

    explicit TextContent(nodes::Node& node);

    // Text and formats. Indexes count characters (code points).
    std::string text() const;
    void setText(std::string_view utf8);
    std::string htmlText() const;
    void setHtmlText(std::string_view markup);
    int32_t length() const { return static_cast<int32_t>(text_.size()); }
    const Format& defaultFormat() const { return defaultFormat_; }
    // The default format applies to text set or typed afterwards, not to the text already there.
    void setDefaultFormat(const FormatPatch& patch);
    // A negative begin means the whole text; a negative end after a given begin, that one character.
    // Paragraph attributes reach the whole of every paragraph the range touches.
    void setFormat(const FormatPatch& patch, int32_t begin, int32_t end);
    const Format& formatAt(int32_t index) const;
    int32_t textColor() const { return defaultFormat_.color; }
    void setTextColor(int32_t rgb);

    // Box and behaviour.
    double width() const { return width_; }
    double height() const { return height_; }
    void setWidth(double width);
    void setHeight(double height);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize mode);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v);
    bool input() const { return input_; }
    void setInput(bool v);
    int32_t maxChars() const { return maxChars_; }
    void setMaxChars(int32_t v) { maxChars_ = v < 0 ? 0 : v; }

    // Look.
    bool border() const { return border_; }
    void setBorder(bool v);
    int32_t borderColor() const { return borderColor_; }
    void setBorderColor(int32_t rgb);
    bool background() const { return background_; }
    void setBackground(bool v);
    int32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(int32_t rgb);

    // Metrics and scrolling; positions asked for are kept within what the text allows.
    double textWidth() { return layout().textWidth(); }
    double textHeight() { return layout().textHeight(); }
    int32_t numLines() { return static_cast<int32_t>(layout().lines().size()); }
    int32_t scrollV();
    void setScrollV(int32_t line);
    int32_t maxScrollV();
    int32_t bottomScrollV();
    int32_t scrollH();
    void setScrollH(int32_t pixels);
    int32_t maxScrollH();

    // Editing, for the input path. The selection runs from an anchor to the caret; typed text
    // replaces it, takes the default format, honours maxChars and, unless the field is multiline,
    // loses its line breaks.
    int32_t selectionBegin() const { return std::min(anchor_, caret_); }
    int32_t selectionEnd() const { return std::max(anchor_, caret_); }
    int32_t caretIndex() const { return caret_; }
    void setSelection(int32_t anchor, int32_t caret);
    bool focused() const { return focused_; }
    void setFocused(bool v);
    // Both answer false when the field is not an input field or nothing changed.
    bool typeText(std::string_view utf8);
    bool erase(bool forward);
    // The character position under a point of the node's space.
    int32_t indexAtPoint(double x, double y);

    const TextLayout& layout();
    double areaWidth() const { return std::max(0.0, width_ - 2 * gutter); }
    double areaHeight() const { return std::max(0.0, height_ - 2 * gutter); }

    void draw(cairo_t* cr, const nodes::RenderState& state) override;
    nodes::Box bounds() const override;
    bool hit(double x, double y) const override;
    bool setBoxWidth(double width) override;
    bool setBoxHeight(double height) override;

private:
    void replace(int32_t begin, int32_t end, const std::u32string& with);
    void textChanged();
    void layoutChanged();
    void lookChanged();
    void applyAutoSize();
    void revealCaret();

    nodes::Node& node_;
    std::u32string text_;
    FormatRuns runs_;
    Format defaultFormat_;
    std::unique_ptr<TextLayout> layout_;

    double width_ = 100;
    double height_ = 100;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    bool password_ = false;
    bool multiline_ = false;
    bool selectable_ = true;
    bool input_ = false;
    int32_t maxChars_ = 0;

    bool border_ = false;
    int32_t borderColor_ = 0x000000;
    bool background_ = false;
    int32_t backgroundColor_ = 0xFFFFFF;

    int32_t scrollV_ = 1;
    int32_t scrollH_ = 0;
    int32_t anchor_ = 0;
    int32_t caret_ = 0;
    bool focused_ = false;
};

// The text field of a node, or null for a node of another kind.
TextContent* textFieldOf(nodes::Node* node);

} // namespace diz::text

#pragma once
#include "dizrt/Members.h"

namespace diz::text {

// Optional character and paragraph attributes, carried between text fields and the native side,
// which reads and writes them by field name. Every field may be null: not given.
class TextFormat : public dz::Object {
    DZ_CLASS(TextFormat)
public:
    explicit TextFormat(dz::EmptyTag e) : Object(e) {}
    explicit TextFormat(dz::String font = {}, dz::Value size = {}, dz::Value color = {}, dz::Value bold = {},
                        dz::Value italic = {}, dz::Value underline = {}, dz::String url = {},
                        dz::String target = {}, dz::String align = {}, dz::Value leftMargin = {},
                        dz::Value rightMargin = {}, dz::Value indent = {}, dz::Value leading = {});

    dz::String align;
    dz::Value blockIndent;
    dz::Value bold;
    dz::Value bullet;
    dz::Value color;
    dz::String display;
    dz::String font;
    dz::Value indent;
    dz::Value italic;
    dz::Value kerning;
    dz::Value leading;
    dz::Value leftMargin;
    dz::Value letterSpacing;
    dz::Value rightMargin;
    dz::Value size;
    dz::IntArray* tabStops;
    dz::String target;
    dz::Value underline;
    dz::String url;
};

} // namespace diz::text

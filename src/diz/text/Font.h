#pragma once
#include "dizrt/Enum.h"
#include "dizrt/Members.h"

namespace diz::text {

// One font by name, style and kind; `load` imports a font file through the native font importer.
class Font : public dz::Object {
    DZ_CLASS(Font)
public:
    explicit Font(dz::EmptyTag e) : Object(e) {}
    explicit Font(dz::String fontName);

    // The importer's result, whatever it is, stands for the imported font.
    static dz::Value load(dz::String filename);
    static void boot();

    // A style or kind written by name is kept only when it belongs to the right enumeration.
    dz::EnumValue* dizGetFontStyle() { return fontStyle; }
    dz::EnumValue* dizSetFontStyle(dz::Value value);
    dz::EnumValue* dizGetFontType() { return fontType; }
    dz::EnumValue* dizSetFontType(dz::Value value);

    dz::String fontName;
    dz::EnumValue* fontStyle;
    dz::EnumValue* fontType;

    static inline dz::Value freetype_import_font;
};

} // namespace diz::text

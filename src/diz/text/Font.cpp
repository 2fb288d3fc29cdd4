/*
 * Registers the font class and binds the native importer when boot runs. A font's style and type
 * are stored only when the value written belongs to the matching enumeration; any other value
 * clears the field to null. load passes a file name to the importer and returns its result
 * unchanged.
 */
#include "diz/text/Font.h"
#include "diz/Loader.h"
#include "diz/text/FontStyle.h"
#include "diz/text/FontType.h"

namespace diz::text {

namespace {

// What the importer is handed besides the file name.
constexpr int32_t importFlags = 0x5000;

// Null, objects that are not enums, and members of another enumeration are all rejected alike,
// because the enumeration pointer must match exactly.
dz::EnumValue* memberOf(const dz::ClassInfo& enumeration, const dz::Value& value) {
    auto* e = dynamic_cast<dz::EnumValue*>(value.object());
    return e && e->enumeration == &enumeration ? e : nullptr;
}

} // namespace

DZ_MEMBERS(Font){
    DZ_FIELD(Font, fontName),
    DZ_PROPERTY(Font, fontStyle, dizGetFontStyle, dizSetFontStyle),
    DZ_PROPERTY(Font, fontType, dizGetFontType, dizSetFontType),
    DZ_STATIC_OP(Font, load),
    DZ_STATIC(Font, freetype_import_font),
};
DZ_DEFINE_CLASS(Font, "diz.text.Font", nullptr, &Font::boot, dz::String);

void Font::boot() {
    // Bound once at boot as a three-argument native function, matching the three values load
    // passes.
    freetype_import_font = dz::Value(Loader::load("freetype_import_font", 3));
}

Font::Font(dz::String fontName) : fontName(fontName), fontStyle(nullptr), fontType(nullptr) {}

dz::Value Font::load(dz::String filename) {
    // The middle argument is always null.
    return dz::call(freetype_import_font, {filename, dz::Value(), importFlags});
}

dz::EnumValue* Font::dizSetFontStyle(dz::Value value) {
    // The assignment's result is returned, so a rejected value returns null and clears the style.
    return fontStyle = memberOf(FontStyle::info, value);
}

dz::EnumValue* Font::dizSetFontType(dz::Value value) {
    return fontType = memberOf(FontType::info, value);
}

} // namespace diz::text

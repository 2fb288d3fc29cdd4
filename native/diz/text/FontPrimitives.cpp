// The font importer. Its second and third arguments (the program sends null and 20480) carry nothing
// this library needs: a font file is read whole, by its name; a relative name is found against the
// asset base, as for pictures and sounds.
#include "core/AssetPath.h"
#include "core/Primitives.h"
#include "core/Values.h"
#include "text/Fonts.h"

namespace {

// The family name of the imported font, for a text format's font; null when the file is missing or
// is not a font.
dz_value importFont(dz_value fileName, dz_value, dz_value) {
    if (dz_is_null(fileName)) return dz_null();
    std::string family = diz::text::importFontFile(diz::core::resolveAssetPath(diz::native::text(fileName)));
    return family.empty() ? dz_null() : diz::native::string(family);
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(font, prim<&importFont>("freetype_import_font"))

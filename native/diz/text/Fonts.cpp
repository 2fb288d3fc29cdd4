#include "text/Fonts.h"
#include "core/RegularFile.h"
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace diz::text {

namespace {

constexpr const char* fontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* installedFaces[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",
                                          "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                          "DejaVuSerif.ttf",    "DejaVuSerif-Bold.ttf"};

// Generic names go to the installed faces and any unknown family falls back to the default one.
// The installed set has no italic faces, so italics (and bold of imported faces that lack it) are
// made by slanting and emboldening the upright face.
constexpr const char* configuration = R"(<?xml version="1.0"?>
<fontconfig>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

struct FontSetup {
    FcConfig* config = nullptr;
    PangoFontMap* map = nullptr;
    PangoContext* context = nullptr;
};

// Without the installed faces the machine's own configuration is used, so text still shows.
FcConfig* makeConfiguration() {
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration), FcFalse);
    bool any = false;
    for (const char* face : installedFaces) {
        std::string path = std::string(fontFolder) + face;
        any = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())) || any;
    }
    if (any) return config;
    FcConfigDestroy(config);
    return FcInitLoadConfigAndFonts();
}

FontSetup& setup() {
    static FontSetup fonts = [] {
        FontSetup s;
        s.config = makeConfiguration();
        s.map = pango_cairo_font_map_new();
        if (PANGO_IS_FC_FONT_MAP(s.map)) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(s.map), s.config);
        s.context = pango_font_map_create_context(s.map);
        // Unhinted outlines, metrics and unrounded glyph positions keep widths proportional to sizes.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(s.context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(s.context, FALSE);
        pango_context_set_language(s.context, pango_language_from_string("en"));
        return s;
    }();
    return fonts;
}

} // namespace

PangoContext* textContext() {
    return setup().context;
}

// The font library opens the file by name itself (also later, to draw), so what it is given is checked
// first: a pipe or a device would block it or feed it endlessly.
std::string importFontFile(const std::string& path) {
    if (core::RegularFile(path, O_RDONLY).problem()) return {};
    FontSetup& fonts = setup();
    int faces = 0;
    FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces);
    if (!pattern) return {};
    std::string family;
    FcChar8* name = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &name) == FcResultMatch)
        family = reinterpret_cast<char*>(name);
    FcPatternDestroy(pattern);
    if (family.empty() ||
        !FcConfigAppFontAddFile(fonts.config, reinterpret_cast<const FcChar8*>(path.c_str())))
        return {};
    if (PANGO_IS_FC_FONT_MAP(fonts.map)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fonts.map));
    return family;
}

} // namespace diz::text

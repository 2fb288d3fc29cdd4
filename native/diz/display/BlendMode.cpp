/*
 * Maps blend modes between an index, a name and a Cairo operator through one table, where a mode's
 * position in the table is its index. Name lookup drops any prefix up to the last dot and compares
 * letters without regard to case.
 */
#include "display/BlendMode.h"
#include <algorithm>
#include <cctype>

namespace diz::display {

namespace {

struct Mode {
    std::string_view name;
    cairo_operator_t op;
};

// In the order of the blend-mode indexes.
constexpr Mode modes[] = {
    {"normal", CAIRO_OPERATOR_OVER},           {"layer", CAIRO_OPERATOR_OVER},
    {"multiply", CAIRO_OPERATOR_MULTIPLY},     {"screen", CAIRO_OPERATOR_SCREEN},
    {"lighten", CAIRO_OPERATOR_LIGHTEN},       {"darken", CAIRO_OPERATOR_DARKEN},
    {"difference", CAIRO_OPERATOR_DIFFERENCE}, {"add", CAIRO_OPERATOR_ADD},
    {"subtract", CAIRO_OPERATOR_OVER},         {"invert", CAIRO_OPERATOR_OVER},
    {"alpha", CAIRO_OPERATOR_DEST_IN},         {"erase", CAIRO_OPERATOR_DEST_OUT},
    {"overlay", CAIRO_OPERATOR_OVERLAY},       {"hardlight", CAIRO_OPERATOR_HARD_LIGHT},
};

// Only the first argument is lowered, so the table's names must stay lowercase; strings of
// different lengths never match.
bool sameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == y; });
}

} // namespace

cairo_operator_t blendOperator(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(std::size(modes))) return CAIRO_OPERATOR_OVER;
    return modes[index].op;
}

int32_t blendModeIndex(std::string_view name) {
    // "BlendMode.MULTIPLY" becomes "MULTIPLY", which matches index 2.
    if (auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    for (size_t i = 0; i < std::size(modes); ++i)
        if (sameLetters(name, modes[i].name)) return static_cast<int32_t>(i);
    return 0;
}

} // namespace diz::display

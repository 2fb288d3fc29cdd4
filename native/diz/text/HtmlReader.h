#pragma once
#include "text/FormatRuns.h"
#include <string>
#include <string_view>

namespace diz::text {

struct StyledText {
    std::u32string text;
    FormatRuns runs;
};

// Reads the markup that html text accepts: p (align), br, b, i, u, font (face, size absolute or
// relative, color, letterspacing, kerning), a (href, target), li, textformat (blockindent, indent,
// leading, leftmargin, rightmargin, tabstops) and the usual character references. Markup it cannot
// make sense of is never fatal: unknown tags are skipped with their text kept, stray closing tags are
// ignored, unclosed ones end with the text, and a "<" or "&" that starts nothing is text.
StyledText readHtml(std::string_view markup, const Format& base);

} // namespace diz::text

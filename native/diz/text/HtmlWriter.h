#pragma once
#include "text/FormatRuns.h"
#include <string>

namespace diz::text {

// Writes text and its formats as the markup that readHtml reads back to the same text and formats:
// one p (or li) per paragraph, inside a textformat when it has margins, indents, leading or tab
// stops, and one font with its b, i, u and a per run.
std::string writeHtml(const std::u32string& text, const FormatRuns& runs, const Format& defaultFormat);

} // namespace diz::text

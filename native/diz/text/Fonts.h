#pragma once
#include <pango/pango.h>
#include <string>

// The fonts text fields draw with: the DejaVu faces that the project installs, and the files the
// program imports, under a font configuration of our own. Nothing else the machine has installed
// takes part, so layout and pixels are the same on every machine that has those faces.
namespace diz::text {

// The context every text layout is made in (created on first use, kept for the run).
PangoContext* textContext();

// Makes a font file available to text fields; answers its family name, or an empty name when the
// file is missing or is not a font.
std::string importFontFile(const std::string& path);

} // namespace diz::text

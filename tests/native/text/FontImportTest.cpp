/*
 * Tests the font import primitive, which reads a file and returns the family name stored in the
 * face. A copy of the font under another name and extension still reports that family. Using the
 * name as a TextFormat font then selects the face, which shows in the measured width. A missing
 * path, a directory, an empty file, plain text, a cut-off font or a null path each give null.
 */
#include "TextNative.h"
#include "diz/text/TextFormat.h"
#include <fstream>
#include <iterator>

namespace {

using namespace textnative;

// Both tests open this installed system font directly, so they need it at this path.
constexpr const char* monoFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The ofstream is a temporary, so it is flushed and closed at the end of the statement. The file
// is therefore complete before the returned path is used.
std::string scratchFile(const char* name, const std::string& bytes) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

dz::Value import(const std::string& path) {
    return call("freetype_import_font", {dz::String(path), dz::Value(), 0x5000});
}

TEST(FontImport, AFontFileGivesItsFamilyForTextFormats) {
    EXPECT_EQ(textOf(import(monoFile)), "DejaVu Sans Mono");

    std::ifstream in(monoFile, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    dz::Value family = import(scratchFile("renamed-face.bin", bytes));
    EXPECT_EQ(textOf(family), "DejaVu Sans Mono");

    dz::Value f = newField("iiii");
    auto* format = new diz::text::TextFormat(dz::EmptyTag{});
    format->font = family.string();
    call("diz_text_field_set_text_format", {f, format, -1, -1});
    // Four equal mono advances: 4 × 1233 units × 12 px / 2048 ≈ 28.9 px. This holds only if the
    // imported family name picked the mono face.
    EXPECT_NEAR(number(call("diz_text_field_get_text_width", {f})), 4 * 1233 * 12 / 2048.0, 0.01);
}

TEST(FontImport, WhatIsNotAFontGivesNull) {
    std::ifstream in(monoFile, std::ios::binary);
    // The first 4096 bytes of the real font make a file that starts like a font but is cut off.
    std::string head(4096, '\0');
    in.read(head.data(), head.size());
    const std::string paths[] = {
        testing::TempDir() + "no-such-face.ttf",
        testing::TempDir(),
        scratchFile("empty.ttf", ""),
        scratchFile("words.ttf", "this is not a font at all\n"),
        scratchFile("truncated.ttf", head),
    };
    for (const std::string& path : paths)
        EXPECT_TRUE(import(path).isNull()) << path;
    EXPECT_TRUE(call("freetype_import_font", {dz::Value(), dz::Value(), 0x5000}).isNull());
}

} // namespace

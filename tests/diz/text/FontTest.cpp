/*
 * Tests Font's name-keyed fields, its creation through the class registry and its static load.
 * Load passes a path to the freetype_import_font slot and returns that slot's answer. Writes keep
 * a FontStyle only in fontStyle and a FontType only in fontType, and store any font name as its
 * text. A SlotSpy stands in for the import slot to record its arguments and give a fixed answer. A
 * last test looks up text enumeration members by name and checks each one's index and printed
 * names.
 */
#include "diz/text/Font.h"
#include "TextTesting.h"
#include "diz/text/FontStyle.h"
#include "diz/text/FontType.h"
#include "dizrt/Registry.h"

namespace {

using diz::text::Font;
using namespace text_testing;

TEST(Font, HoldsANameAndOnlyStylesAndKindsOfTheRightEnumeration) {
    // Only the name is given here, so fontStyle starts out null.
    auto* f = new Font(dz::String("DejaVu Sans"));
    EXPECT_EQ(text(f->getFieldByName("fontName")), "DejaVu Sans");
    EXPECT_TRUE(f->getFieldByName("fontStyle").isNull());
    f->setFieldByName("fontStyle", dz::Value(diz::text::FontStyle::BOLD));
    EXPECT_EQ(f->fontStyle, diz::text::FontStyle::BOLD);
    // A FontType member is not kept in fontStyle: the field becomes null rather than keeping BOLD.
    f->setFieldByName("fontStyle", dz::Value(diz::text::FontType::DEVICE));
    EXPECT_EQ(f->fontStyle, nullptr);
    f->setFieldByName("fontType", dz::Value(diz::text::FontType::EMBEDDED_CFF));
    EXPECT_EQ(f->getFieldByName("fontType").object(), diz::text::FontType::EMBEDDED_CFF);
    // A non-string name is stored as its text, so 3.5 reads back as "3.5".
    f->setFieldByName("fontName", 3.5);
    EXPECT_EQ(text(f->fontName), "3.5");
    EXPECT_TRUE(f->getFieldByName("other").isNull());
    // An unknown name reads as null but throws on write, with the message "Invalid field:"
    // followed by the name. Load is reached as a class field, not an instance field.
    EXPECT_EQ(thrownBy([&] { f->setFieldByName("load", 1); }), "Invalid field:load");

    auto* names = new dz::StringArray();
    f->listFieldNames(names);
    // Exactly three instance fields are listed, and fontType comes last.
    ASSERT_EQ(names->length(), 3);
    EXPECT_EQ(names->items[2], std::string_view("fontType"));
    const dz::ClassInfo* info = dz::findClass("diz.text.Font");
    // The registry constructor turns its first argument into the name's text, so 7 gives "7". With
    // no arguments the name stays null.
    dz::Value args[] = {7};
    EXPECT_EQ(text(static_cast<Font*>(dz::createInstance(info, args))->fontName), "7");
    EXPECT_TRUE(static_cast<Font*>(dz::createInstance(info, {}))->fontName.isNull());
}

TEST(Font, LoadHandsTheFileToTheImporterAndItsAnswerBack) {
    {
        // The spy answers 42 whatever it is given, so load must return the slot's answer
        // unchanged.
        SlotSpy importer(Font::freetype_import_font, answering(dz::Value(42)));
        dz::Value loaded = dz::call(dz::getClassField(&Font::info, "load"), {"any.ttf"});
        EXPECT_EQ(dz::toInt(loaded), 42);
        ASSERT_EQ(importer.count(), 1);
        EXPECT_EQ(text(importer.argument(0, 0)), "any.ttf");
        EXPECT_TRUE(importer.argument(0, 1).isNull());
        // The path is the first argument, the second is null and the third is always 20480 in this
        // call.
        EXPECT_EQ(dz::toInt(importer.argument(0, 2)), 20480);
    }
    // The real importer gives the family name for an installed face. A missing file and an empty
    // path both give null.
    EXPECT_EQ(text(Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")), "DejaVu Sans");
    EXPECT_TRUE(Font::load("/nonexistent/face.ttf").isNull());
    EXPECT_TRUE(Font::load(dz::String()).isNull());

    SlotSpy missing(Font::freetype_import_font);
    // With the slot emptied, load throws instead of returning null.
    Font::freetype_import_font = dz::Value();
    EXPECT_EQ(thrownBy([] { Font::load("x.ttf"); }), "Null Function Pointer");
}

// Each index is the member's position in its enumeration's declaration, counting from 0, so
// FontStyle.BOLD_ITALIC is 1 and REGULAR is 3.
TEST(TextEnumerations, HaveTheirMembersInDeclarationOrder) {
    struct Case {
        const char* enumeration;
        const char* member;
        int32_t index;
    } cases[] = {
        {"diz.text.FontStyle", "BOLD_ITALIC", 1},    {"diz.text.FontStyle", "REGULAR", 3},
        {"diz.text.FontType", "EMBEDDED_CFF", 2},    {"diz.text.TextFieldAutoSize", "NONE", 2},
        {"diz.text.TextFieldAutoSize", "CENTER", 0}, {"diz.text.TextFieldType", "INPUT", 1},
    };
    for (const Case& c : cases) {
        const dz::ClassInfo* info = dz::findClass(c.enumeration);
        ASSERT_NE(info, nullptr) << c.enumeration;
        auto* value = dynamic_cast<dz::EnumValue*>(dz::getClassField(info, c.member).object());
        ASSERT_NE(value, nullptr) << c.member;
        EXPECT_EQ(dz::enumIndex(value), c.index) << c.member;
        EXPECT_EQ(text(dz::Value(value)), c.member);
        // The qualified name is the enumeration's short name, a dot, and the member name.
        EXPECT_EQ(std::string(value->qualifiedName().view()),
                  std::string(info->shortName()) + "." + c.member);
    }
}

} // namespace

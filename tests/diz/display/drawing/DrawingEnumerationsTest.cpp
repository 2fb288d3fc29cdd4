// The nine drawing enumerations: members in order, and how values are made, printed and compared.
#include "diz/display/BlendMode.h"
#include "diz/display/CapsStyle.h"
#include "diz/display/GradientType.h"
#include "diz/display/InterpolationMethod.h"
#include "diz/display/JointStyle.h"
#include "diz/display/LineScaleMode.h"
#include "diz/display/PixelSnapping.h"
#include "diz/display/SpreadMethod.h"
#include "diz/display/TriangleCulling.h"
#include "diz/display/drawing/DrawingTesting.h"
#include "dizrt/Registry.h"
#include <vector>

using namespace drawing_testing;
using namespace diz::display;

namespace {

// Each enumeration is found under its dotted name with exactly the listed members, and each member
// read by name is a shared value whose index is its position and whose tag is its name.
TEST(DrawingEnumerations, MembersAreRegisteredInDeclarationOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> members;
    } cases[] = {
        {"diz.display.CapsStyle", {"ROUND", "NONE", "SQUARE"}},
        {"diz.display.JointStyle", {"ROUND", "MITER", "BEVEL"}},
        {"diz.display.LineScaleMode", {"NORMAL", "NONE", "VERTICAL", "HORIZONTAL"}},
        {"diz.display.GradientType", {"RADIAL", "LINEAR"}},
        {"diz.display.SpreadMethod", {"PAD", "REPEAT", "REFLECT"}},
        {"diz.display.InterpolationMethod", {"RGB", "LINEAR_RGB"}},
        {"diz.display.TriangleCulling", {"NEGATIVE", "NONE", "POSITIVE"}},
        {"diz.display.PixelSnapping", {"NEVER", "AUTO", "ALWAYS"}},
        {"diz.display.BlendMode",
         {"NORMAL", "LAYER", "MULTIPLY", "SCREEN", "LIGHTEN", "DARKEN", "DIFFERENCE", "ADD", "SUBTRACT",
          "INVERT", "ALPHA", "ERASE", "OVERLAY", "HARDLIGHT"}},
    };
    for (const Case& c : cases) {
        const dz::ClassInfo* info = dz::findClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        ASSERT_EQ(info->enumMembers.size(), c.members.size()) << c.name;
        for (size_t i = 0; i < c.members.size(); ++i) {
            auto* shared = dynamic_cast<dz::EnumValue*>(dz::getClassField(info, c.members[i]).object());
            ASSERT_NE(shared, nullptr) << c.members[i];
            EXPECT_EQ(shared->index, static_cast<int32_t>(i)) << c.name << "." << c.members[i];
            EXPECT_EQ(text(shared->tag), c.members[i]);
        }
        // An index equal to the member count, one past the last, is refused with a message that
        // names it, for example 3 for CapsStyle.
        EXPECT_EQ(
            thrownBy([&] { dz::createEnumIndex(info, static_cast<int32_t>(c.members.size()), nullptr); }),
            std::to_string(c.members.size()) + " is not a valid enum constructor index");
    }
}

TEST(DrawingEnumerations, TextFormsAndIndexes) {
    EXPECT_EQ(text(CapsStyle::ROUND), "ROUND");
    // The qualified name carries the class name without its package, and HARDLIGHT, the fourteenth
    // BlendMode member, has index 13.
    EXPECT_EQ(text(CapsStyle::ROUND->qualifiedName()), "CapsStyle.ROUND");
    EXPECT_EQ(dz::enumIndex(BlendMode::HARDLIGHT), 13);
    EXPECT_EQ(dz::enumIndex(JointStyle::ROUND), 0);
    EXPECT_EQ(thrownBy([] { dz::createEnumIndex(&BlendMode::info, -1, nullptr); }),
              "-1 is not a valid enum constructor index");
}

TEST(DrawingEnumerations, MadeValuesAreEqualButNotTheSame) {
    // Index 3 yields SCREEN again as a new object, equal under enumEq but not the same pointer.
    dz::EnumValue* screen = dz::createEnumIndex(&BlendMode::info, 3, nullptr);
    EXPECT_EQ(text(screen->tag), "SCREEN");
    EXPECT_TRUE(dz::enumEq(screen, BlendMode::SCREEN));
    EXPECT_NE(screen, BlendMode::SCREEN);
    // Names are matched case for case, and ROUND refuses a one-element argument list; an empty
    // list is accepted, yet the value differs from the shared one, while a null list matches it.
    EXPECT_EQ(thrownBy([] { dz::createEnum(&CapsStyle::info, "round", nullptr); }), "Invalid constructor");
    EXPECT_EQ(thrownBy([] { dz::createEnum(&CapsStyle::info, "ROUND", new dz::IntArray{1}); }),
              "Invalid Arg Count");
    dz::EnumValue* withEmptyList = dz::createEnum(&CapsStyle::info, "ROUND", new dz::IntArray());
    EXPECT_FALSE(dz::enumEq(withEmptyList, CapsStyle::ROUND)) << "an empty list is not a null list";
    EXPECT_TRUE(dz::enumEq(dz::createEnum(&CapsStyle::info, "ROUND", nullptr), CapsStyle::ROUND));
    // enumEq also compares the enumeration, so NONE of CapsStyle, index 1 in both, differs from
    // NONE of LineScaleMode.
    EXPECT_FALSE(dz::enumEq(CapsStyle::NONE, LineScaleMode::NONE)) << "same tag and index, other enumeration";
}

TEST(DrawingEnumerations, ReadableByNameAndNeverWritable) {
    EXPECT_EQ(dz::getClassField(&CapsStyle::info, "SQUARE").object(), CapsStyle::SQUARE);
    // MITER belongs to JointStyle, so on CapsStyle it reads null instead of throwing; writes are
    // refused, and ROUND keeps index 0.
    EXPECT_TRUE(dz::getClassField(&CapsStyle::info, "MITER").isNull());
    EXPECT_EQ(thrownBy([] { dz::setClassField(&CapsStyle::info, "ROUND", 1); }), "Invalid field:ROUND");
    EXPECT_EQ(CapsStyle::ROUND->index, 0);
}

} // namespace

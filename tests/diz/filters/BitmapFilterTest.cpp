/*
 * Checks that a BitmapFilter keeps its type text, that cloning throws whether called natively or
 * through the by-name "clone" field, and that registry creation stores a numeric argument as text.
 */
#include "diz/filters/BitmapFilter.h"
#include "diz/display/drawing/DrawingTesting.h"
#include "dizrt/Registry.h"

using namespace drawing_testing;

namespace {

TEST(BitmapFilter, KeepsItsTypeAndCannotBeCloned) {
    auto* filter = new diz::filters::BitmapFilter("blur");
    EXPECT_EQ(text(filter->getFieldByName("type")), "blur");
    EXPECT_EQ(thrownBy([&] { filter->clone(); }), "clone not implemented");
    EXPECT_EQ(thrownBy([&] { dz::call(filter->getFieldByName("clone")); }), "clone not implemented");
    // The number 3, passed as a runtime value, reads back from "type" as the string "3".
    dz::Object* made =
        dz::createInstance(&diz::filters::BitmapFilter::info, std::vector<dz::Value>{dz::Value(3)});
    EXPECT_EQ(text(made->getFieldByName("type")), "3");
}

} // namespace

/*
 * Tests the error classes: their message, id and text forms, their by-name members, creation
 * through the class registry, and throwing one as a runtime value.
 */
#include "diz/errors/Error.h"
#include "diz/errors/EOFError.h"
#include "diz/errors/RangeError.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>

namespace {

using namespace diz::errors;

// Converts a value to std::string through the runtime's text form.
std::string text(const dz::Value& v) {
    return std::string(dz::toText(v).view());
}

TEST(Error, MessagesIdsAndTextForms) {
    struct Case {
        Error* error;
        int32_t id;
        const char* text;
    };
    for (const Case& c :
         {Case{new Error(), 0, "null"}, Case{new Error("bad", 7), 7, "bad"}, Case{new Error(12.5), 0, "12.5"},
          Case{new EOFError(), 2030, "End of file was encountered"}, Case{new RangeError(), 0, ""},
          Case{new RangeError("x"), 0, "x"}}) {
        EXPECT_EQ(c.error->errorID, c.id) << c.text;
        EXPECT_EQ(text(c.error), c.text);
        EXPECT_TRUE(c.error->name.isNull());
        EXPECT_EQ(text(c.error->getStackTrace()), "");
    }
    EXPECT_TRUE((new Error())->message.isNull());
    EXPECT_TRUE((new RangeError())->message.isString());
    EXPECT_TRUE((new RangeError(dz::String()))->message.isString());
}

TEST(Error, TheThrownValueIsTheErrorObjectItself) {
    auto* thrown = new EOFError();
    try {
        dz::throwValue(thrown);
    } catch (const dz::Thrown& t) {
        EXPECT_EQ(t.value().object(), thrown);
        EXPECT_TRUE(dz::isInstanceOf(t.value().object(), dz::findClass("diz.errors.Error")));
    }
}

TEST(Error, ByNameMembersAndCreation) {
    auto* e = new RangeError("r");
    auto* names = new dz::StringArray();
    e->listFieldNames(names);
    ASSERT_EQ(names->length(), 3);
    EXPECT_EQ(names->items[0], std::string_view("errorID"));
    EXPECT_EQ(names->items[1], std::string_view("message"));
    EXPECT_EQ(names->items[2], std::string_view("name"));
    // The string "12" is converted to the int id, while name takes an int as it is.
    e->setFieldByName("errorID", "12");
    EXPECT_EQ(e->errorID, 12);
    e->setFieldByName("name", 3);
    EXPECT_TRUE(e->name.isInt());
    EXPECT_EQ(text(dz::call(e->getFieldByName("getStackTrace"))), "");
    EXPECT_EQ(text(dz::call(e->getFieldByName("toString"))), "r");

    dz::Value args[] = {true, 9.9};
    // The registry passes the arguments through: the bool stays the message and 9.9 becomes id 9.
    auto* made = static_cast<Error*>(dz::createInstance(dz::findClass("diz.errors.Error"), args));
    EXPECT_TRUE(made->message.isBool());
    EXPECT_EQ(made->errorID, 9);
    // EOFError keeps 2030 whatever id it is given.
    auto* eof = static_cast<Error*>(dz::createInstance(dz::findClass("diz.errors.EOFError"), args));
    EXPECT_EQ(eof->errorID, 2030);
    // A RangeError made with one empty value prints as an empty string.
    dz::Value none[] = {dz::Value()};
    EXPECT_EQ(text(dz::createInstance(dz::findClass("diz.errors.RangeError"), none)), "");
}

} // namespace

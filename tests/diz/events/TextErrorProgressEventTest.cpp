/*
 * Tests the text, error, I/O error and progress events: defaults and text forms, clones, listed
 * name order, conversions when created or written by name, and the string constants on each class.
 * Each expectation is checked through the text form.
 */
#include "diz/events/ErrorEvent.h"
#include "diz/events/IOErrorEvent.h"
#include "diz/events/ProgressEvent.h"
#include "diz/events/TextEvent.h"
#include "dizrt/Registry.h"
#include <gtest/gtest.h>

namespace {

using namespace diz::events;

std::string text(const dz::Value& v) {
    return std::string(dz::toText(v).view());
}

TEST(TextErrorProgressEvent, DefaultsAndTextForms) {
    struct Case {
        Event* event;
        const char* text;
    };
    for (const Case& c : {
             // IOErrorEvent bubbles by default, whereas ErrorEvent with the same type does not. A
             // null text string prints as nothing after text=, unlike Event's null type, which
             // prints null.
             Case{new IOErrorEvent("ioError"),
                  "[IOErrorEvent type=ioError bubbles=true cancelable=false text= errorID=0]"},
             Case{new ErrorEvent("ioError"),
                  "[ErrorEvent type=ioError bubbles=false cancelable=false text= errorID=0]"},
             Case{new TextEvent("link"), "[TextEvent type=link bubbles=false cancelable=false text=]"},
             Case{new ProgressEvent("progress"),
                  "[ProgressEvent type=progress bubbles=false cancelable=false bytesLoaded=0 bytesTotal=0]"},
             Case{new ProgressEvent("progress", false, false, 512, 2048),
                  "[ProgressEvent type=progress bubbles=false cancelable=false bytesLoaded=512 "
                  "bytesTotal=2048]"},
             Case{new IOErrorEvent("ioError", {true, false}, true, "no such file", 2032),
                  "[IOErrorEvent type=ioError bubbles=false cancelable=true text=no such file errorID=2032]"},
             Case{new TextEvent("textInput", true, false, dz::String()),
                  "[TextEvent type=textInput bubbles=true cancelable=false text=]"},
         }) {
        EXPECT_EQ(text(c.event), c.text);
    }
}

TEST(TextErrorProgressEvent, ClonesKeepTheirClassAndValuesAndStartFresh) {
    std::vector<Event*> originals = {new TextEvent("link", true, true, "a"),
                                     new ErrorEvent("error", false, true, "b", 3),
                                     new IOErrorEvent("ioError", {true, false}, true, "c", 4),
                                     new ProgressEvent("progress", true, true, 5, 6)};
    for (Event* e : originals) {
        // Each event is cancelled and given a target before cloning. The copy keeps the class and
        // the printed fields but drops both the cancellation and the target.
        e->stopImmediatePropagation();
        e->dizSetTarget(e);
        Event* copy = e->clone();
        EXPECT_EQ(copy->classInfo(), e->classInfo());
        EXPECT_EQ(text(copy), text(e));
        EXPECT_TRUE(copy->dizGetTarget().isNull());
        EXPECT_FALSE(copy->dizGetIsCancelled());
    }
}

TEST(TextErrorProgressEvent, ByNameMembers) {
    auto* names = new dz::StringArray();
    (new IOErrorEvent("x"))->listFieldNames(names);
    // Own fields come alphabetically before the inherited list, which begins with bubbles.
    EXPECT_EQ(names->items[0], std::string_view("errorID"));
    EXPECT_EQ(names->items[1], std::string_view("text"));
    EXPECT_EQ(names->items[2], std::string_view("bubbles"));
    names = new dz::StringArray();
    (new ProgressEvent("x"))->listFieldNames(names);
    EXPECT_EQ(names->items[0], std::string_view("bytesLoaded"));
    EXPECT_EQ(names->items[1], std::string_view("bytesTotal"));
    EXPECT_EQ(names->items[2], std::string_view("bubbles"));

    // Null arguments leave bubbles and cancelable at their defaults. The number 404 becomes the
    // text 404, and 7.5 is truncated to an errorID of 7.
    dz::Value args[] = {"ioError", dz::Value(), dz::Value(), 404, 7.5};
    auto* io = static_cast<IOErrorEvent*>(dz::createInstance(&IOErrorEvent::info, args));
    EXPECT_EQ(text(io), "[IOErrorEvent type=ioError bubbles=true cancelable=false text=404 errorID=7]");
    // A number written by name to text is stored as its text form, 12.5.
    io->setFieldByName("text", 12.5);
    EXPECT_EQ(text(io->getFieldByName("text")), "12.5");

    struct Constant {
        const dz::ClassInfo* owner;
        const char* name;
        const char* value;
    };
    // Each constant is read as a class field of the class that declares it.
    for (Constant c :
         {Constant{&TextEvent::info, "LINK", "link"}, Constant{&TextEvent::info, "TEXT_INPUT", "textInput"},
          Constant{&IOErrorEvent::info, "IO_ERROR", "ioError"},
          Constant{&ProgressEvent::info, "PROGRESS", "progress"},
          Constant{&ProgressEvent::info, "SOCKET_DATA", "socketData"}})
        EXPECT_EQ(text(dz::getClassField(c.owner, c.name)), c.value) << c.name;
}

} // namespace

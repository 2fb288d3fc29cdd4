/*
 * Checks how keys reach the focused object, how focus moves on presses and by program, and how
 * typing edits text fields. The KeysAndFocus fixture builds sprites and text fields on the stage,
 * and each test logs events with listen() and reads them back with take(). Presses and keys come
 * either as scripted lines or as raw records. stopper() supplies a listener that stops
 * propagation, and the pressLeavesTheFocusWithTheStage helper runs a full press, removal and key
 * sequence for the death test.
 */
#include "InputFixture.h"
#include "diz/text/TextField.h"
#include "diz/text/TextFieldType.h"
#include <functional>

namespace {

using namespace input_testing;
using diz::text::TextField;
using diz::text::TextFieldType;

// Sprite S at (300, 300) holds an input field T (100 by 100, text "ab") at its origin; sprite B and a
// dynamic field D stand beside it.
struct KeysAndFocus : InputStage {
    KeysAndFocus() {
        // S is a box of size 0 by 0, so a press at (302, 305) hits T and not a fill of S.
        s = box(stage, 300, 300, 0, 0);
        t = field(s, TextFieldType::INPUT);
        b = box(stage, 600, 300, 50, 50);
        d = field(stage, TextFieldType::DYNAMIC);
        d->dizSetX(800);
    }
    TextField* field(DisplayObjectContainer* parent, dz::EnumValue* type) {
        auto* made = new TextField();
        made->dizSetText("ab");
        made->dizSetType(dz::Value(type));
        parent->addChild(made);
        return made;
    }
    dz::Value stopper() {
        return dz::makeClosure([](std::span<const dz::Value> args) {
            static_cast<Event*>(args[0].object())->stopPropagation();
            return dz::Value();
        });
    }
    std::string textOf(TextField* f) { return text(f->dizGetText()); }
    // Presses T with a "focusIn" listener that takes T, or its parent S, off the stage; answers whether
    // the focus then stays with the stage, where a key goes, and T takes no typing.
    bool pressLeavesTheFocusWithTheStage(const char* press, bool takeParent) {
        // The listener removes T, or all of S, in the middle of the press that gives T the focus.
        // After that, the key must go to the stage and type nothing.
        t->addEventListener("focusIn", dz::makeClosure([this, takeParent](std::span<const dz::Value>) {
                                takeParent ? stage->removeChild(s) : s->removeChild(t);
                                return dz::Value();
                            }));
        script(press);
        listen(stage, "stage", {"keyDown"});
        script("key down 88 X");
        return stage->dizGetFocus() == nullptr && take() == Lines{"keyDown@stage"} && textOf(t) == "ab";
    }

    Sprite *s, *b;
    TextField *t, *d;
};

TEST_F(KeysAndFocus, KeysWalkToTheFocusedObjectAndACancelledOneIsAnsweredWithOne) {
    listenAll(stage, "stage", {"keyDown"});
    listenAll(s, "S", {"keyDown"});
    listenAll(t, "T", {"keyDown"});
    auto key = [&](int32_t flags) {
        return record({{"type", 1}, {"id", idOf(t)}, {"value", 65}, {"code", 97}, {"flags", flags}});
    };
    // send answers 0 when nothing stopped the key. The logger prints phase 0 for capture, 1 at the
    // target and 2 for bubbling.
    EXPECT_EQ(send(key(0)), 0);
    EXPECT_EQ(take(), (Lines{"keyDown@stage p0", "keyDown@S p0", "keyDown@T p1", "keyDown@S p2",
                             "keyDown@stage p2"}));
    // The stopper is added after S's logger, so S still logs its bubbling line, but the stage's
    // bubbling line is lost and send answers 1.
    s->addEventListener("keyDown", stopper());
    EXPECT_EQ(send(key(0)), 1);
    EXPECT_EQ(take(), (Lines{"keyDown@stage p0", "keyDown@S p0", "keyDown@T p1", "keyDown@S p2"}));

    std::vector<int32_t> locations;
    t->addEventListener("keyUp", dz::makeClosure([&](std::span<const dz::Value> args) {
                            auto* e = static_cast<diz::events::KeyboardEvent*>(args[0].object());
                            locations.push_back(e->keyLocation);
                            return dz::Value();
                        }));
    // A key-up record with flag bit 0x4000 carries keyLocation 0; one without it carries 1.
    send(record({{"type", 3}, {"id", idOf(t)}, {"flags", 0x4000}}));
    send(record({{"type", 3}, {"id", idOf(t)}}));
    EXPECT_EQ(locations, (std::vector<int32_t>{0, 1}));
}

TEST_F(KeysAndFocus, FocusMovesOnAPressAndByTheProgramOutBeforeIn) {
    for (auto [who, object] :
         {std::pair<const char*, DisplayObject*>{"stage", stage}, {"S", s}, {"T", t}, {"B", b}})
        listen(object, who, {"mouseFocusChange", "focusIn", "focusOut"});
    // A press on T bubbles mouseFocusChange through T, S and the stage, then focusIn through the
    // same chain.
    script("mouse down 302 305");
    EXPECT_EQ(take(), (Lines{"mouseFocusChange@T", "mouseFocusChange@S", "mouseFocusChange@stage",
                             "focusIn@T", "focusIn@S", "focusIn@stage"}));
    EXPECT_EQ(stage->dizGetFocus(), t);
    // Setting the focus by program sends focusOut through T and S first, then focusIn at B. The
    // stage hears neither.
    stage->dizSetFocus(b);
    send(9);
    EXPECT_EQ(take(), (Lines{"focusOut@T", "focusOut@S", "focusIn@B"}));
    EXPECT_EQ(stage->dizGetFocus(), b);
}

TEST_F(KeysAndFocus, ACancelledFocusChangeKeepsTheFocusWhereItWas) {
    // Stopping mouseFocusChange at T blocks the focus move, so no focusIn is heard, the focus
    // stays null and a key types nothing.
    t->addEventListener("mouseFocusChange", stopper());
    listen(t, "T", {"focusIn"});
    script("mouse down 302 305");
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(stage->dizGetFocus(), nullptr);
    script("key down 88 X");
    EXPECT_EQ(textOf(t), "ab");
}

// When the focused object leaves the stage, alone or with a parent, the focus falls back to the stage:
// keys reach the stage and the object hears "focusOut". A move within the stage keeps the focus.
TEST_F(KeysAndFocus, TheFocusFallsBackToTheStageWhenItsObjectLeavesTheStage) {
    struct Case {
        const char* name;
        std::function<void()> move;
        Lines heard;
    };
    const Case cases[] = {
        {"the field removed", [&] { s->removeChild(t); }, {"focusOut@T", "keyDown@stage"}},
        {"its parent removed", [&] { stage->removeChild(s); }, {"focusOut@T", "keyDown@stage"}},
        {"its parent put in a sprite off the stage",
         [&] { (new Sprite())->addChild(s); },
         {"focusOut@T", "keyDown@stage"}},
        {"its parent moved within the stage", [&] { b->addChild(s); }, {"keyDown@T", "keyDown@stage"}},
    };
    listen(stage, "stage", {"keyDown"});
    listen(t, "T", {"focusOut", "keyDown"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case re-adds S and T to rebuild the tree the previous case changed, then presses T
        // to focus it and discards that log.
        stage->addChild(s);
        s->addChild(t);
        script("mouse down 302 305");
        ASSERT_EQ(stage->dizGetFocus(), t);
        take();
        c.move();
        send(9);
        script("key down 88 X");
        EXPECT_EQ(take(), c.heard);
        EXPECT_EQ(stage->dizGetFocus(), c.heard.front() == "focusOut@T" ? nullptr : t);
        // T's text is never reset, so only the last case may type into it. The case that moves S
        // within the stage must stay last.
        EXPECT_EQ(textOf(t), c.heard.front() == "focusOut@T" ? "ab" : "Xab");
    }
}

// A fault here kills the process, so each press runs in a child.
using KeysAndFocusDeathTest = KeysAndFocus;

TEST_F(KeysAndFocusDeathTest, AFocusInListenerThatTakesTheFieldOffTheStageEndsThePressSafely) {
    // Each case's removal happens only in its child process, so the parent's scene is unchanged
    // when the next case starts.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* press;
        bool takeParent;
    };
    const Case cases[] = {{"mouse down 302 305", false},
                          {"mouse down 302 305", true},
                          {"touch begin 1 302 305 primary", false},
                          {"touch begin 1 302 305 primary", true}};
    for (const Case& c : cases)
        EXPECT_EXIT(std::exit(pressLeavesTheFocusWithTheStage(c.press, c.takeParent) ? 0 : 1),
                    testing::ExitedWithCode(0), "")
            << c.press << (c.takeParent ? ", parent taken" : ", field taken");
}

TEST_F(KeysAndFocus, TypingChangesAnInputFieldAndDispatchesChangeButADynamicFieldTakesNone) {
    listen(t, "T", {"change"});
    listen(d, "D", {"change"});
    listen(s, "S", {"change"});
    // X goes in before "ab", y after X, and the backspace removes y, giving "Xab". Each of the
    // three keys sends a change at T, which S does not hear.
    script("mouse down 302 305");
    script("key down 88 X");
    script("key down 89 y");
    script("key down 8");
    EXPECT_EQ(textOf(t), "Xab");
    EXPECT_EQ(take(), (Lines{"change@T", "change@T", "change@T"}));
    // A cancelled press types nothing.
    t->addEventListener("keyDown", stopper());
    script("key down 90 z");
    EXPECT_EQ(textOf(t), "Xab");

    // The dynamic field D takes the focus, but neither z nor a backspace changes its text, and no
    // change event is sent.
    stage->dizSetFocus(d);
    send(9);
    script("key down 90 z");
    script("key down 8");
    EXPECT_EQ(textOf(d), "ab");
    EXPECT_TRUE(take().empty());
}

} // namespace

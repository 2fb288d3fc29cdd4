#include "InputFixture.h"
#include "input/Focus.h"
#include "input/KeyInput.h"
#include "text/TextContent.h"
#include "window/WindowEvents.h"
#include <algorithm>
#include <cstring>

namespace {

using namespace input_testing;
using diz::text::TextContent;
using native_testing::call;

// Beside the square: an input field at x 60 and a dynamic one at x 120, each 50 by 40.
struct TextInput : InputStage {
    TextInput() {
        input = field(60, true);
        dynamic = field(120, false);
    }
    diz::nodes::Node* field(double x, bool editable) {
        dz::Value handle = call("diz_text_field_create", {});
        call("diz_text_field_set_text", {handle, "ab"});
        call("diz_text_field_set_type", {handle, editable});
        diz::nodes::Node* node = diz::nodes::nodeFrom(std::bit_cast<dz_value>(handle));
        diz::text::textFieldOf(node)->setWidth(50);
        diz::text::textFieldOf(node)->setHeight(40);
        node->setX(x);
        stage->addChild(node);
        return node;
    }
    TextContent& content(diz::nodes::Node* node) { return *diz::text::textFieldOf(node); }
    bool script(const char* line) { return dz::toBool(call("harness_input", {handle, line})); }

    diz::nodes::Node* input;
    diz::nodes::Node* dynamic;
};

TEST_F(TextInput, APressFocusesAnInputFieldWhichThenTakesTypingAndReportsEachChange) {
    ASSERT_TRUE(script("mouse down 62 10"));
    script("mouse up 62 10");
    EXPECT_EQ(host->focusId, input->id());
    EXPECT_TRUE(content(input).focused());
    EXPECT_EQ(content(input).caretIndex(), 0);
    take();
    script("key down 88 X");
    script("key up 88 X");
    script("key down 39");
    script("key down 8");
    script("key down 37");
    script("key down 46");
    EXPECT_EQ(diz::input::focusedInputField(*host), &content(input));
    EXPECT_EQ(content(input).text(), "b");
    int id = input->id();
    EXPECT_EQ(take(), (std::vector<Seen>{{1, 88, id, 0},
                                         {19, 0, id, 0},
                                         {3, 88, id, 0},
                                         {1, 39, id, 0},
                                         {1, 8, id, 0},
                                         {19, 0, id, 0},
                                         {1, 37, id, 0},
                                         {1, 46, id, 0},
                                         {19, 0, id, 0}}))
        << show(seen);
    // A press elsewhere takes the focus away; the field stops showing its caret.
    script("mouse down 10 10");
    EXPECT_EQ(host->focusId, 0);
    EXPECT_FALSE(content(input).focused());
}

TEST_F(TextInput, ADynamicFieldTakesNoFocusByPressAndNoTyping) {
    script("mouse down 122 10");
    EXPECT_EQ(host->focusId, 0);
    diz::input::setFocus(*host, dynamic->id());
    host->deliverQueued();
    take();
    script("key down 65 a");
    script("key down 8");
    diz::input::sendText(*host, "zz");
    EXPECT_EQ(content(dynamic).text(), "ab");
    EXPECT_EQ(take(), (std::vector<Seen>{{1, 65, dynamic->id(), 0}, {1, 8, dynamic->id(), 0}}));
}

TEST_F(TextInput, ACancelledKeyOrFocusChangeChangesNothing) {
    cancel = {11};
    script("mouse down 62 10");
    EXPECT_EQ(host->focusId, 0);
    EXPECT_EQ(take().back(), (Seen{11, 1, input->id(), 0}));
    cancel = {1};
    script("mouse down 62 10");
    EXPECT_EQ(host->focusId, input->id());
    script("key down 65 a");
    // The window reports the text of a press apart; a cancelled press swallows it too.
    diz::input::sendKey(*host, true, 66, 'b', 0, false);
    diz::input::sendText(*host, "b");
    EXPECT_EQ(content(input).text(), "ab");
    cancel = {};
    diz::input::sendKey(*host, true, 66, 'b', 0, false);
    diz::input::sendText(*host, "b");
    EXPECT_EQ(content(input).text(), "bab");
}

// The program moves an object by taking it off and putting it back, so the focus is settled only after
// the handler call: a field that stayed off the stage hands the focus to the stage (and the program
// hears so), one put back keeps it. Off the stage, a field shows no caret.
TEST_F(TextInput, AFocusedFieldTakenOffTheStageHandsTheFocusToTheStage) {
    dz::Value field(std::bit_cast<dz::Value>(diz::nodes::makeNodeHandle(input)));
    auto takeOff = [&] {
        const auto& children = stage->children();
        auto at = std::find(children.begin(), children.end(), input) - children.begin();
        call("diz_doc_remove_child", {handle, static_cast<int32_t>(at)});
    };
    script("mouse down 62 10");
    ASSERT_EQ(host->focusId, input->id());
    takeOff();
    call("diz_doc_add_child", {handle, field});
    EXPECT_FALSE(content(input).focused());
    take();
    host->deliverQueued();
    EXPECT_EQ(host->focusId, input->id());
    EXPECT_TRUE(content(input).focused());
    EXPECT_TRUE(take().empty());

    takeOff();
    EXPECT_FALSE(content(input).focused());
    host->deliverQueued();
    EXPECT_EQ(host->focusId, 0);
    script("key down 65 a");
    EXPECT_EQ(content(input).text(), "ab");
    EXPECT_EQ(take(), (std::vector<Seen>{{11, 0, 0, 0}, {1, 65, stage->id(), 0}})) << show(seen);

    // Nor can the program give the focus to a node off the stage.
    diz::input::setFocus(*host, dynamic->id());
    call("diz_stage_set_focus", {handle, field, dz::Value()});
    host->deliverQueued();
    EXPECT_EQ(host->focusId, 0);
    EXPECT_EQ(take(), (std::vector<Seen>{{11, 0, dynamic->id(), 0}, {11, 0, 0, 0}})) << show(seen);
}

TEST_F(TextInput, TheWindowsTypedTextReachesTheFocusedField) {
    diz::window::Run run;
    run.stage = host;
    diz::input::setFocus(*host, input->id());
    host->deliverQueued();
    content(input).setSelection(0, 2);
    SDL_Event typed{};
    typed.text.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "\xC3\xA9t\xC3\xA9");
    diz::window::handleWindowEvent(typed, run);
    EXPECT_EQ(content(input).text(), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(take().back(), (Seen{19, 0, input->id(), 0}));
}

} // namespace

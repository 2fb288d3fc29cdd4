/*
 * Turns key presses and reported text into key records and edits of the focused input field.
 * sendKey delivers the key record first. On a press no listener cancelled, editing keys are
 * applied, and a script press may also type its character. sendText types window text unless the
 * last press was cancelled. Each text change is followed by a change record for the focused id.
 */
#include "input/KeyInput.h"
#include "input/Focus.h"
#include "input/InputState.h"
#include "input/KeyCodes.h"
#include "stage/StageEvent.h"
#include "text/TextContent.h"
#include "text/Utf8.h"

namespace diz::input {

namespace {

// What deliver answers when a listener cancelled the record.
constexpr int32_t cancelled = 1;
constexpr char32_t firstPrintable = 0x20;
constexpr char32_t deleteCharacter = 0x7F;

// Moves the caret to the index; with shift held the selection's far end stays where it was.
void moveCaret(text::TextContent& field, int32_t index, bool extend) {
    int32_t caret = field.caretIndex();
    // The anchor is the selection end opposite the caret. With selection 2 to 5 and the caret at
    // 5, shift+Left selects 2 to 4.
    int32_t anchor = caret == field.selectionBegin() ? field.selectionEnd() : field.selectionBegin();
    field.setSelection(extend ? anchor : index, index);
}

// Answers whether the field's text changed.
bool edit(text::TextContent& field, int32_t keyCode, bool shift) {
    int32_t begin = field.selectionBegin(), end = field.selectionEnd(), caret = field.caretIndex();
    // Without shift, Left or Right on a selection lands on its near end instead of stepping: Left
    // on 2 to 5 puts the caret at 2.
    bool collapse = !shift && begin != end;
    switch (keyCode) {
    case keyBackspace:
        return field.erase(false);
    case keyDelete:
        return field.erase(true);
    case keyLeft:
        moveCaret(field, collapse ? begin : std::max(0, caret - 1), shift);
        return false;
    case keyRight:
        moveCaret(field, collapse ? end : std::min(field.length(), caret + 1), shift);
        return false;
    case keyHome:
        moveCaret(field, 0, shift);
        return false;
    case keyEnd:
        moveCaret(field, field.length(), shift);
        return false;
    case keyEnter:
        // In a single-line field Enter changes nothing. Its char code 13 is below firstPrintable,
        // so nothing is typed for it either.
        return field.multiline() && field.typeText("\n");
    default:
        return false;
    }
}

void changed(stage::StageHost& host) {
    host.deliver({.type = stage::etChange, .id = host.focusId});
}

} // namespace

stage::StageEvent keyEvent(stage::StageHost& host, bool down, int32_t keyCode, int32_t charCode,
                           int32_t flags) {
    return stage::StageEvent{.type = down ? stage::etKeyDown : stage::etKeyUp,
                             .value = keyCode,
                             .id = host.focusId ? host.focusId : host.node().id(),
                             .flags = flags,
                             .code = charCode};
}

void sendKey(stage::StageHost& host, bool down, int32_t keyCode, int32_t charCode, int32_t flags,
             bool typesChar) {
    // The key record goes out before any edit, so listeners see the field unchanged and can cancel
    // the edit.
    int32_t result = host.deliver(keyEvent(host, down, keyCode, charCode, flags));
    if (!down) return;
    InputState& state = inputOf(host);
    // Set on every press, so a cancel swallows only the text that follows that one press; a
    // release leaves it alone.
    state.keyCancelled = result == cancelled;
    if (state.keyCancelled) return;
    text::TextContent* field = focusedInputField(host);
    if (!field) return;
    bool edited = edit(*field, keyCode, (flags & stage::efShiftDown) != 0);
    // A key that already edited the text is not also typed. A printable code such as 97 is encoded
    // as UTF-8 and inserted.
    if (!edited && typesChar && char32_t(charCode) >= firstPrintable &&
        char32_t(charCode) != deleteCharacter && charCode <= 0x10FFFF) {
        std::string typed;
        text::appendUtf8(typed, char32_t(charCode));
        edited = field->typeText(typed);
    }
    if (edited) changed(host);
}

void sendText(stage::StageHost& host, std::string_view utf8) {
    InputState& state = inputOf(host);
    // Cleared here, so only one text report is swallowed per cancelled press.
    if (state.keyCancelled) {
        state.keyCancelled = false;
        return;
    }
    text::TextContent* field = focusedInputField(host);
    if (field && field->typeText(utf8)) changed(host);
}

} // namespace diz::input

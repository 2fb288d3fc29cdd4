// The key, focus and change half of the stage's input, and the focus properties kept by the native
// stage.
#include "diz/display/Stage.h"
#include "diz/display/TargetChain.h"
#include "diz/events/FocusEvent.h"
#include "diz/events/KeyboardEvent.h"

namespace diz::display {

namespace {

using events::FocusEvent;
using events::KeyboardEvent;
using Record = NativeStageEvent;

// Builds a focus event whose last two arguments come from the record: flags, read as a float, give
// true when above zero, and code gives the key code.
FocusEvent* focusEvent(dz::String type, bool cancelable, dz::Object* related, dz::Object* record) {
    return new FocusEvent(type, dz::Opt<bool>{true, cancelable}, cancelable, related,
                          Record::floatField(record, "flags") > 0, Record::intField(record, "code"));
}

// Sends focus-out to the old chain's objects past the shared prefix, innermost first, then
// focus-in to the new chain's, and stores the new chain. Example: old [stage, A, B] and new
// [stage, A, C] share 2, so B gets focus-out, C gets focus-in, and the stage and A get nothing.
void checkFocusInOuts(Stage& stage, dz::Object* record, const TargetChain& chain) {
    Stage::ObjectList* previous = stage.dizFocusOverObjects;
    InteractiveObject* now = chain.target();
    InteractiveObject* old = previous && !previous->items.empty() ? previous->items.back() : nullptr;
    // With the same innermost object, no events fire and the stored chain stays as it was.
    if (now == old) return;
    size_t common = previous ? commonLength(chain, previous->items) : 0;
    // Focus-out names the new target as related, while focus-in names the old one.
    FocusEvent* out = focusEvent(FocusEvent::FOCUS_OUT, false, now, record);
    // Listeners may rewrite the previous list as it is walked; each step rechecks its length.
    for (size_t i = previous ? previous->items.size() : 0; i-- > common;)
        if (i < previous->items.size() && previous->items[i]) previous->items[i]->dispatchEvent(out);
    FocusEvent* in = focusEvent(FocusEvent::FOCUS_IN, false, old, record);
    for (size_t i = chain.size(); i-- > common;)
        chain[i]->dispatchEvent(in);
    stage.dizFocusOverObjects = chain.toList();
}

} // namespace

// Key records go only to the innermost interactive object the record names; when there is none,
// nothing fires and no result is set.
void Stage::dizOnKey(dz::Object* record, dz::String type) {
    TargetChain chain;
    TargetChain::ofRecord(*this, record, chain);
    InteractiveObject* target = chain.target();
    if (!target) return;
    int32_t flags = Record::intField(record, "flags");
    auto* event =
        new KeyboardEvent(type, true, true, Record::intField(record, "code"),
                          Record::intField(record, "value"), (flags & efLocationRight) ? 0 : 1,
                          (flags & efCtrlDown) != 0, (flags & efAltDown) != 0, (flags & efShiftDown) != 0);
    target->dizFireEvent(event);
    // A cancelled key event leaves result 1 on the record for the native side to read.
    if (event->dizGetIsCancelled()) Record::setResult(record, 1);
}

void Stage::dizOnFocus(dz::Object* record) {
    TargetChain chain;
    TargetChain::ofRecord(*this, record, chain);
    // Value 1 is a mouse focus change and 2 a key focus change; any other value skips the
    // cancelable change event and goes straight to in/out.
    double how = Record::floatField(record, "value");
    if (InteractiveObject* target = chain.target(); target && (how == 1 || how == 2)) {
        ObjectList* current = dizFocusOverObjects;
        InteractiveObject* related = current && !current->items.empty() ? current->items.front() : nullptr;
        FocusEvent* change = focusEvent(
            how == 1 ? FocusEvent::MOUSE_FOCUS_CHANGE : FocusEvent::KEY_FOCUS_CHANGE, true, related, record);
        target->dizFireEvent(change);
        // Cancelling keeps the old focus chain: result 1 is set and no in/out events fire.
        if (change->dizGetIsCancelled()) {
            Record::setResult(record, 1);
            return;
        }
    }
    checkFocusInOuts(*this, record, chain);
}

// Takes the chain as a list, leaving out null elements, with the same in/out rules as a record's
// chain.
void Stage::dizCheckFocusInOuts(dz::Object* record, ObjectList* chain) {
    TargetChain given;
    TargetChain::ofList(chain, given);
    checkFocusInOuts(*this, record, given);
}

void Stage::dizOnChange(dz::Object* record) {
    DisplayObject* object = dizFindByID(Record::intField(record, "id"));
    // The change event neither bubbles nor cancels; an id outside the tree is ignored.
    if (object) object->dizFireEvent(new events::Event(events::Event::CHANGE, false, false));
}

// The focus lives in the native stage; only interactive objects of this stage's tree are answered.
InteractiveObject* Stage::dizGetFocus() {
    int32_t id = dz::toInt(dz::call(diz_stage_get_focus_id, {dizHandle}));
    DisplayObject* object = dizFindByID(id);
    // An id found in the tree that is not interactive also gives null.
    return object ? object->dizAsInteractiveObject() : nullptr;
}

InteractiveObject* Stage::dizSetFocus(InteractiveObject* focus) {
    // A null focus sends an empty handle; the third argument is always empty.
    dz::call(diz_stage_set_focus, {dizHandle, focus ? focus->dizHandle : dz::Value(), dz::Value()});
    return focus;
}

bool Stage::dizGetStageFocusRect() {
    return dz::toBool(dz::call(diz_stage_get_focus_rect, {dizHandle}));
}

bool Stage::dizSetStageFocusRect(bool value) {
    // Returns the value given, not a fresh read from the native side.
    dz::call(diz_stage_set_focus_rect, {dizHandle, value});
    return value;
}

} // namespace diz::display

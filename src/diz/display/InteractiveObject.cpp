/*
 * Gives InteractiveObject its runtime description and its mouse and soft-keyboard settings. The
 * member table lists each accessor under its runtime name with its getter and setter, and the
 * primitive list adds one static slot per native call; boot binds those same slots from that list.
 * The mouse-enabled setting is cached in a field and also sent to the native node. The two
 * soft-keyboard settings live only in the native node and are read back from it on every get.
 */
#include "diz/display/InteractiveObject.h"

namespace diz::display {

// Turns one primitive entry into a static member entry; the argument count is dropped here.
#define DIZ_INTERACTIVE_OBJECT_SLOT_MEMBER(name, argc) DZ_STATIC(InteractiveObject, name),

DZ_MEMBERS(InteractiveObject){
    DZ_FIELD(InteractiveObject, doubleClickEnabled),
    DZ_ACCESSOR_LISTED(InteractiveObject, mouseEnabled, dizGetMouseEnabled, dizSetMouseEnabled),
    DZ_ACCESSOR_LISTED(InteractiveObject, moveForSoftKeyboard, dizGetMoveForSoftKeyboard,
                       dizSetMoveForSoftKeyboard),
    DZ_ACCESSOR_LISTED(InteractiveObject, needsSoftKeyboard, dizGetNeedsSoftKeyboard,
                       dizSetNeedsSoftKeyboard),
    DZ_FIELD(InteractiveObject, dizMouseEnabled),
    DZ_METHOD(InteractiveObject, requestSoftKeyboard),
    DZ_METHOD(InteractiveObject, dizGetMouseEnabled),
    DZ_METHOD(InteractiveObject, dizSetMouseEnabled),
    DZ_METHOD(InteractiveObject, dizSetMoveForSoftKeyboard),
    DZ_METHOD(InteractiveObject, dizGetMoveForSoftKeyboard),
    DZ_METHOD(InteractiveObject, dizSetNeedsSoftKeyboard),
    DZ_METHOD(InteractiveObject, dizGetNeedsSoftKeyboard),
    DZ_METHOD(InteractiveObject, dizAsInteractiveObject),
    DIZ_INTERACTIVE_OBJECT_PRIMITIVES(DIZ_INTERACTIVE_OBJECT_SLOT_MEMBER)};
// The trailing types match the handle and type parameters of the main constructor.
DZ_DEFINE_CLASS(InteractiveObject, "diz.display.InteractiveObject", &DisplayObject::info,
                &InteractiveObject::boot, dz::Value, dz::String);

void InteractiveObject::boot(){DIZ_INTERACTIVE_OBJECT_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)}

// The mouse starts enabled and double-click off, but the native node is not told about the mouse
// until dizSetMouseEnabled runs.
InteractiveObject::InteractiveObject(dz::Value handle, dz::String type)
    : DisplayObject(handle, type), doubleClickEnabled(false), dizMouseEnabled(true) {}

// Asks the native library to show the keyboard for this node and converts its answer to a bool.
bool InteractiveObject::requestSoftKeyboard() {
    return dz::toBool(dz::call(diz_display_object_request_soft_keyboard, {dizHandle}));
}

bool InteractiveObject::dizGetMouseEnabled() {
    // Answers from the cache and makes no native call.
    return dizMouseEnabled;
}

bool InteractiveObject::dizSetMouseEnabled(bool value) {
    // The cache is written first, so dizGetMouseEnabled agrees with the value just passed.
    dizMouseEnabled = value;
    dz::call(diz_display_object_set_mouse_enabled, {dizHandle, value});
    return dizMouseEnabled;
}

bool InteractiveObject::dizSetMoveForSoftKeyboard(bool value) {
    dz::call(diz_display_object_set_moves_for_soft_keyboard, {dizHandle, value});
    // Returns the value it was given, not one read back from the native node.
    return value;
}

bool InteractiveObject::dizGetMoveForSoftKeyboard() {
    // Read from the native node on each call; nothing is cached here.
    return dz::toBool(dz::call(diz_display_object_get_moves_for_soft_keyboard, {dizHandle}));
}

bool InteractiveObject::dizSetNeedsSoftKeyboard(bool value) {
    dz::call(diz_display_object_set_needs_soft_keyboard, {dizHandle, value});
    // As with the other setters, this echoes its argument.
    return value;
}

bool InteractiveObject::dizGetNeedsSoftKeyboard() {
    return dz::toBool(dz::call(diz_display_object_get_needs_soft_keyboard, {dizHandle}));
}

// Overrides the DisplayObject hook, so a display object that is interactive answers with itself.
InteractiveObject* InteractiveObject::dizAsInteractiveObject() {
    return this;
}

} // namespace diz::display

/*
 * Declares InteractiveObject and the native primitives it calls. The list is an X-macro: each
 * entry names a primitive and its argument count. That one list declares the static slots here,
 * adds them to the member table and binds them in boot, so a new primitive needs only one new
 * entry.
 */
#pragma once
#include "diz/display/DisplayObject.h"

namespace diz::display {

// Counts include the node handle, so each setter takes two arguments (handle, value) and each
// getter and the request take one.
#define DIZ_INTERACTIVE_OBJECT_PRIMITIVES(X)                                                                 \
    X(diz_display_object_set_mouse_enabled, 2)                                                               \
    X(diz_display_object_set_needs_soft_keyboard, 2)                                                         \
    X(diz_display_object_get_needs_soft_keyboard, 1)                                                         \
    X(diz_display_object_set_moves_for_soft_keyboard, 2)                                                     \
    X(diz_display_object_get_moves_for_soft_keyboard, 1)                                                     \
    X(diz_display_object_request_soft_keyboard, 1)

// A display object that takes input: a stop of the event walk, with its mouse and soft-keyboard settings.
class InteractiveObject : public DisplayObject {
    DZ_CLASS(InteractiveObject)
public:
    // The empty-tag form skips the native-backed constructor.
    explicit InteractiveObject(dz::EmptyTag e) : DisplayObject(e) {}
    InteractiveObject(dz::Value handle, dz::String type);

    virtual bool requestSoftKeyboard();
    virtual bool dizGetMouseEnabled();
    virtual bool dizSetMouseEnabled(bool value);
    virtual bool dizSetMoveForSoftKeyboard(bool value);
    virtual bool dizGetMoveForSoftKeyboard();
    virtual bool dizSetNeedsSoftKeyboard(bool value);
    virtual bool dizGetNeedsSoftKeyboard();
    // Answers with this object instead of needing a cast.
    InteractiveObject* dizAsInteractiveObject() override;

    static void boot();

    // Only kept here; nothing in this class sends it to the native node.
    bool doubleClickEnabled;
    // Cached copy of the mouse-enabled setting last sent to the native node; it starts true.
    bool dizMouseEnabled;

    DIZ_INTERACTIVE_OBJECT_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)
};

} // namespace diz::display

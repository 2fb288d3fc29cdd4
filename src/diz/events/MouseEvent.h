/*
 * Declares the pointer event: local and stage coordinates, modifier keys, button state, delta,
 * click count and a related object, plus static type names and ef integers. A native input record
 * reaches an event through takeNativeRecord, which TouchEvent::dizCreate calls on a freshly built
 * event. dizCreateSimilar turns an existing event into one of another type. The similar template
 * does that copying and is shared with subclasses, so each keeps its own class and adds its own
 * fields afterwards.
 */
#pragma once
#include "diz/events/Event.h"
#include "diz/events/InteractiveReference.h"

namespace diz::events {

// Pointer input: presses, releases, moves, clicks, wheel steps and over/out changes.
class MouseEvent : public Event {
    DZ_CLASS(MouseEvent)
public:
    explicit MouseEvent(dz::EmptyTag e) : Event(e) {}
    explicit MouseEvent(dz::String type, dz::Opt<bool> bubbles = {}, bool cancelable = false,
                        double localX = 0, double localY = 0, dz::Object* relatedObject = nullptr,
                        bool ctrlKey = false, bool altKey = false, bool shiftKey = false,
                        bool buttonDown = false, int32_t delta = 0, bool commandKey = false,
                        int32_t clickCount = 0);

    Event* clone() override;
    dz::String toString() override;
    virtual MouseEvent* dizCreateSimilar(dz::String type, dz::Object* related = nullptr,
                                         dz::Object* target = nullptr);
    virtual void updateAfterEvent();

    // Builds the event of one native input record, as seen from `local` (a point) over `target`.
    static MouseEvent* dizCreate(dz::String type, dz::Object* nativeEvent, dz::Object* local,
                                 dz::Object* target);
    static void boot();

    bool altKey;
    bool buttonDown;
    int32_t clickCount;
    bool commandKey;
    bool ctrlKey;
    int32_t delta;
    double localX;
    double localY;
    dz::Object* relatedObject;
    bool shiftKey;
    double stageX;
    double stageY;

    static inline dz::String CLICK;
    static inline dz::String DOUBLE_CLICK;
    static inline dz::String MIDDLE_CLICK;
    static inline dz::String MIDDLE_MOUSE_DOWN;
    static inline dz::String MIDDLE_MOUSE_UP;
    static inline dz::String MOUSE_DOWN;
    static inline dz::String MOUSE_MOVE;
    static inline dz::String MOUSE_OUT;
    static inline dz::String MOUSE_OVER;
    static inline dz::String MOUSE_UP;
    static inline dz::String MOUSE_WHEEL;
    static inline dz::String RIGHT_CLICK;
    static inline dz::String RIGHT_MOUSE_DOWN;
    static inline dz::String RIGHT_MOUSE_UP;
    static inline dz::String ROLL_OUT;
    static inline dz::String ROLL_OVER;

    static inline int32_t efLeftDown;
    static inline int32_t efShiftDown;
    static inline int32_t efCtrlDown;
    static inline int32_t efAltDown;
    static inline int32_t efCommandDown;

protected:
    // Fills this event's fields from a native record, on an event that already exists with its
    // type, as TouchEvent::dizCreate builds it.
    void takeNativeRecord(dz::Object* nativeEvent, dz::Object* local, dz::Object* target);

    // A new event of class E with this one's pointer data and the given type.
    template <class E> E* similar(dz::String type, dz::Object* related, dz::Object* target);
};

template <class E> E* MouseEvent::similar(dz::String type, dz::Object* related, dz::Object* target) {
    // A related object that interactiveOrNull turns into null falls back to this event's
    // relatedObject, so leaving it out keeps the old one.
    dz::Object* given = interactiveOrNull(related);
    // The arguments go by position in the constructor's thirteen-parameter order, so every E must
    // accept that exact list, as TouchEvent's constructor does. Bubbles goes in as a set Opt
    // holding this event's current flag. stageX and stageY are not passed on.
    auto* event = new E(type, dz::Opt<bool>{true, dizGetBubbles()}, dizGetCancelable(), localX, localY,
                        given ? given : relatedObject, ctrlKey, altKey, shiftKey, buttonDown, delta,
                        commandKey, clickCount);
    // The target is replaced only when interactiveOrNull yields an object; otherwise the new event
    // keeps whatever target its constructor gave it.
    if (dz::Object* newTarget = interactiveOrNull(target)) event->dizSetTarget(dz::Value(newTarget));
    return event;
}

} // namespace diz::events

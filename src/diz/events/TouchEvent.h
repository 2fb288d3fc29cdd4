/*
 * Declares the touch event as a MouseEvent that adds a touch point ID and a primary flag. It also
 * has eight type names, a creation function for native records, and a dizCreateSimilar override
 * that keeps the touch fields.
 */
#pragma once
#include "diz/events/MouseEvent.h"

namespace diz::events {

// A pointer event of one finger; it clones and prints as a plain mouse event.
class TouchEvent : public MouseEvent {
    DZ_CLASS(TouchEvent)
public:
    explicit TouchEvent(dz::EmptyTag e) : MouseEvent(e) {}
    explicit TouchEvent(dz::String type, dz::Opt<bool> bubbles = {}, bool cancelable = false,
                        double localX = 0, double localY = 0, dz::Object* relatedObject = nullptr,
                        bool ctrlKey = false, bool altKey = false, bool shiftKey = false,
                        bool buttonDown = false, int32_t delta = 0, bool commandKey = false,
                        int32_t clickCount = 0);

    // The result is typed as MouseEvent but is a TouchEvent, so callers going through the base
    // class still get the touch fields.
    MouseEvent* dizCreateSimilar(dz::String type, dz::Object* related = nullptr,
                                 dz::Object* target = nullptr) override;

    static TouchEvent* dizCreate(dz::String type, dz::Object* nativeEvent, dz::Object* local,
                                 dz::Object* target);
    static void boot();

    bool isPrimaryTouchPoint;
    int32_t touchPointID;

    static inline dz::String TOUCH_BEGIN;
    static inline dz::String TOUCH_END;
    static inline dz::String TOUCH_MOVE;
    static inline dz::String TOUCH_OUT;
    static inline dz::String TOUCH_OVER;
    static inline dz::String TOUCH_ROLL_OUT;
    static inline dz::String TOUCH_ROLL_OVER;
    static inline dz::String TOUCH_TAP;
};

} // namespace diz::events

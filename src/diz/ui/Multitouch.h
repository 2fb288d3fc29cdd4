#pragma once
#include "diz/PrimitiveSlots.h"
#include "dizrt/Enum.h"

namespace diz::ui {

#define DIZ_MULTITOUCH_PRIMITIVES(X)                                                                         \
    X(diz_stage_get_multitouch_supported, 1)                                                                 \
    X(diz_stage_get_multitouch_active, 1)                                                                    \
    X(diz_stage_set_multitouch_active, 2)

// The switchboard for touch input on the stage of the root clip: whether the device reports touch
// points, and whether the stage reports them or plain mouse input.
class Multitouch : public dz::Object {
    DZ_CLASS(Multitouch)
public:
    explicit Multitouch(dz::EmptyTag e) : Object(e) {}

    static bool dizGetSupportsTouchEvents();
    static dz::EnumValue* dizGetInputMode();
    static dz::EnumValue* dizSetInputMode(dz::EnumValue* mode);
    // Set during start-up before any class initialises.
    static void setEarlyStatics();
    static void boot();

    static inline int32_t maxTouchPoints = 0;
    static inline dz::StringArray* supportedGestures = nullptr;
    static inline bool supportsGestureEvents = false;

    DIZ_MULTITOUCH_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)
};

} // namespace diz::ui

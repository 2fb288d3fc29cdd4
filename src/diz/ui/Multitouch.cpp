/*
 * Exposes the stage's touch settings to the runtime: fixed capability statics set at start-up, a
 * read-only touch-support property and a read-write input-mode property. Both properties ask the
 * native stage behind the root clip through three primitive slots that boot binds, so boot must
 * run before any getter or setter is used. When the root clip has no stage, support reads false,
 * the mode reads NONE and setting it sends nothing.
 */
#include "diz/ui/Multitouch.h"
#include "diz/Lib.h"
#include "diz/StaticProperty.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"
#include "diz/ui/MultitouchInputMode.h"

namespace diz::ui {

// Expands each primitive slot into a static member entry, so the three slots named in the header
// can be reached by name.
#define DIZ_MULTITOUCH_SLOT_MEMBER(name, argc) DZ_STATIC(Multitouch, name),

// supportsTouchEvents and inputMode are properties backed by the dizGet and dizSet operations,
// which are registered as static operations as well.
DZ_MEMBERS(Multitouch){DZ_STATIC(Multitouch, maxTouchPoints),
                       DZ_STATIC(Multitouch, supportedGestures),
                       DZ_STATIC(Multitouch, supportsGestureEvents),
                       DIZ_STATIC_PROPERTY_RO(Multitouch, supportsTouchEvents, dizGetSupportsTouchEvents),
                       DIZ_STATIC_PROPERTY(Multitouch, inputMode, dizGetInputMode, dizSetInputMode),
                       DZ_STATIC_OP(Multitouch, dizGetSupportsTouchEvents),
                       DZ_STATIC_OP(Multitouch, dizGetInputMode),
                       DZ_STATIC_OP(Multitouch, dizSetInputMode),
                       DIZ_MULTITOUCH_PRIMITIVES(DIZ_MULTITOUCH_SLOT_MEMBER)};
// boot is the class initialiser; it binds the native primitives that the accessors call.
DZ_DEFINE_CLASS(Multitouch, "diz.ui.Multitouch", nullptr, &Multitouch::boot);

namespace {

// The native stage behind the root clip. Before the window exists, or under a managed stage, the root
// clip is on no stage: there is nothing to ask, and nothing is sent.
display::Stage* rootStage() {
    return Lib::dizGetCurrent()->dizGetStage();
}

// Two enum values match only when both are non-null and share enumeration and index. A null mode
// matches nothing, so setting null turns touch points off.
bool isMode(const dz::EnumValue* mode, const dz::EnumValue* wanted) {
    return mode && wanted && mode->enumeration == wanted->enumeration && mode->index == wanted->index;
}

} // namespace

// These are fixed answers: two touch points, no gestures and no gesture events. Nothing is asked
// of the device.
void Multitouch::setEarlyStatics() {
    maxTouchPoints = 2;
    supportedGestures = new dz::StringArray();
    supportsGestureEvents = false;
}

// Binds each of the three primitives to its slot; the property accessors call through these slots.
void Multitouch::boot() {
    DIZ_MULTITOUCH_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)
}

// Gives false without any native call when there is no stage; otherwise it converts the native
// answer to bool.
bool Multitouch::dizGetSupportsTouchEvents() {
    display::Stage* stage = rootStage();
    return stage && dz::toBool(dz::call(diz_stage_get_multitouch_supported, {stage->dizHandle}));
}

// Only NONE or TOUCH_POINT can come back, never GESTURE, because the native side answers with an
// on/off flag.
dz::EnumValue* Multitouch::dizGetInputMode() {
    display::Stage* stage = rootStage();
    bool touch = stage && dz::toBool(dz::call(diz_stage_get_multitouch_active, {stage->dizHandle}));
    return touch ? MultitouchInputMode::TOUCH_POINT : MultitouchInputMode::NONE;
}

// Returns the mode in effect afterwards. With no stage, or for a GESTURE request, nothing is sent
// and the current mode comes back; otherwise the requested value is returned as given.
dz::EnumValue* Multitouch::dizSetInputMode(dz::EnumValue* mode) {
    display::Stage* stage = rootStage();
    if (!stage || isMode(mode, MultitouchInputMode::GESTURE)) return dizGetInputMode();
    // Any mode other than TOUCH_POINT, including NONE and null, sends false and switches touch
    // points off.
    dz::call(diz_stage_set_multitouch_active,
             {stage->dizHandle, isMode(mode, MultitouchInputMode::TOUCH_POINT)});
    return mode;
}

} // namespace diz::ui

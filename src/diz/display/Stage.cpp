/*
 * Registers Stage with the runtime and sets up each stage. Boot fills the shared arrays of mouse
 * and touch event names, boots the property accessors and binds the native primitives. The
 * constructor gives the native library a bound dizProcessStageEvent as the event handler for this
 * node, together with the initial size. After that it creates the pressed-object list, sets the
 * frame rate through its setter and creates the touch map, so later handlers find these ready.
 */
#include "diz/display/Stage.h"
#include "diz/display/Sprite.h"
#include "diz/display/TouchInfo.h"
#include "diz/events/MouseEvent.h"
#include "diz/events/TouchEvent.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"

namespace diz::display {

// Turns one primitive entry into a static member entry; the argument count is dropped, as in
// InteractiveObject.
#define DIZ_STAGE_SLOT_MEMBER(name, argc) DZ_STATIC(Stage, name),

// Maps each runtime name to a field, accessor or method. frameRate can only be written, through
// dizSetFrameRate, and dpiScale, isOpenGL, stageHeight and stageWidth can only be read. The event
// state fields are listed too, so they can be read and replaced by name.
DZ_MEMBERS(Stage){DZ_FIELD(Stage, active),
                  DZ_ACCESSOR_LISTED(Stage, align, dizGetAlign, dizSetAlign),
                  DZ_ACCESSOR_LISTED(Stage, displayState, dizGetDisplayState, dizSetDisplayState),
                  DZ_ACCESSOR_RO_LISTED(Stage, dpiScale, dizGetDPIScale),
                  DZ_ACCESSOR_LISTED(Stage, focus, dizGetFocus, dizSetFocus),
                  DZ_PROPERTY_WO(Stage, frameRate, dizSetFrameRate),
                  DZ_ACCESSOR_RO_LISTED(Stage, isOpenGL, dizIsOpenGL),
                  DZ_FIELD(Stage, pauseWhenDeactivated),
                  DZ_ACCESSOR_LISTED(Stage, quality, dizGetQuality, dizSetQuality),
                  DZ_ACCESSOR_LISTED(Stage, scaleMode, dizGetScaleMode, dizSetScaleMode),
                  DZ_ACCESSOR_LISTED(Stage, stageFocusRect, dizGetStageFocusRect, dizSetStageFocusRect),
                  DZ_ACCESSOR_RO_LISTED(Stage, stageHeight, dizGetStageHeight),
                  DZ_ACCESSOR_RO_LISTED(Stage, stageWidth, dizGetStageWidth),
                  DZ_FIELD(Stage, dizDragBounds),
                  DZ_FIELD(Stage, dizDragObject),
                  DZ_FIELD(Stage, dizDragOffsetX),
                  DZ_FIELD(Stage, dizDragOffsetY),
                  DZ_FIELD(Stage, dizFocusOverObjects),
                  DZ_FIELD(Stage, dizFramePeriod),
                  DZ_FIELD(Stage, dizInvalid),
                  DZ_FIELD(Stage, dizLastClickTime),
                  DZ_FIELD(Stage, dizLastDown),
                  DZ_FIELD(Stage, dizLastRender),
                  DZ_FIELD(Stage, dizMouseOverObjects),
                  DZ_FIELD(Stage, dizTouchInfo),
                  DZ_FIELD(Stage, onKey),
                  DZ_FIELD(Stage, onQuit),
                  DZ_FIELD(Stage, renderRequest),
                  DZ_METHOD(Stage, invalidate),
                  DZ_METHOD(Stage, dizCheckFocusInOuts),
                  DZ_METHOD(Stage, dizCheckInOuts),
                  DZ_METHOD(Stage, dizCheckRender),
                  DZ_METHOD(Stage, dizDoProcessStageEvent),
                  DZ_METHOD(Stage, dizProcessStageEvent),
                  DZ_METHOD(Stage, dizDrag),
                  DZ_METHOD(Stage, dizNextFrameDue),
                  DZ_METHOD(Stage, dizOnChange),
                  DZ_METHOD(Stage, dizOnFocus),
                  DZ_METHOD(Stage, dizOnKey),
                  DZ_METHOD(Stage, dizOnMouse),
                  DZ_METHOD(Stage, dizOnResize),
                  DZ_METHOD(Stage, dizOnTouch),
                  DZ_METHOD(Stage, dizPollTimers),
                  DZ_METHOD(Stage, dizRender),
                  DZ_METHOD(Stage, dizSetActive),
                  DZ_METHOD(Stage, dizStartDrag),
                  DZ_METHOD(Stage, dizStopDrag),
                  DZ_METHOD(Stage, dizUpdateNextWake),
                  DZ_METHOD(Stage, showCursor),
                  DZ_METHOD(Stage, dizGetAlign),
                  DZ_METHOD(Stage, dizSetAlign),
                  DZ_METHOD(Stage, dizGetDisplayState),
                  DZ_METHOD(Stage, dizSetDisplayState),
                  DZ_METHOD(Stage, dizGetDPIScale),
                  DZ_METHOD(Stage, dizGetFocus),
                  DZ_METHOD(Stage, dizSetFocus),
                  DZ_METHOD(Stage, dizSetFrameRate),
                  DZ_METHOD(Stage, dizIsOpenGL),
                  DZ_METHOD(Stage, dizGetQuality),
                  DZ_METHOD(Stage, dizSetQuality),
                  DZ_METHOD(Stage, dizGetScaleMode),
                  DZ_METHOD(Stage, dizSetScaleMode),
                  DZ_METHOD(Stage, dizGetStageFocusRect),
                  DZ_METHOD(Stage, dizSetStageFocusRect),
                  DZ_METHOD(Stage, dizGetStageHeight),
                  DZ_METHOD(Stage, dizGetStageWidth),
                  DZ_METHOD(Stage, dizGetStage),
                  DZ_STATIC_OP(Stage, setFixedOrientation),
                  DZ_STATIC(Stage, dizEarlyWakeup),
                  DZ_STATIC(Stage, OrientationPortrait),
                  DZ_STATIC(Stage, OrientationPortraitUpsideDown),
                  DZ_STATIC(Stage, OrientationLandscapeRight),
                  DZ_STATIC(Stage, OrientationLandscapeLeft),
                  DZ_STATIC(Stage, OrientationFaceUp),
                  DZ_STATIC(Stage, OrientationFaceDown),
                  DZ_STATIC(Stage, efLeftDown),
                  DZ_STATIC(Stage, efShiftDown),
                  DZ_STATIC(Stage, efCtrlDown),
                  DZ_STATIC(Stage, efAltDown),
                  DZ_STATIC(Stage, efCommandDown),
                  DZ_STATIC(Stage, efLocationRight),
                  DZ_STATIC(Stage, efNoNativeClick),
                  DZ_STATIC(Stage, dizMouseChanges),
                  DZ_STATIC(Stage, dizTouchChanges),
                  DZ_STATIC(Stage, sClickEvents),
                  DZ_STATIC(Stage, sDownEvents),
                  DZ_STATIC(Stage, sUpEvents),
                  DZ_STATIC(Stage, getOrientation),
                  DZ_STATIC(Stage, shouldRotateInterface),
                  DIZ_STAGE_PRIMITIVES(DIZ_STAGE_SLOT_MEMBER)};
// The parent is DisplayObjectContainer. The trailing types match the handle, width and height of
// the main constructor.
DZ_DEFINE_CLASS(Stage, "diz.display.Stage", &DisplayObjectContainer::info, &Stage::boot, dz::Value, int32_t,
                int32_t);

namespace {

// Wraps a brace list of names in a new runtime string array.
dz::StringArray* strings(std::initializer_list<dz::String> items) {
    return new dz::StringArray(items);
}

} // namespace

void Stage::boot() {
    using events::MouseEvent;
    using events::TouchEvent;
    // The mouse and touch change lists each hold four names in the same order: out, over, roll
    // out, roll over. The same index therefore names the matching change in both.
    dizMouseChanges =
        strings({MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_OVER, MouseEvent::ROLL_OUT, MouseEvent::ROLL_OVER});
    dizTouchChanges = strings({TouchEvent::TOUCH_OUT, TouchEvent::TOUCH_OVER, TouchEvent::TOUCH_ROLL_OUT,
                               TouchEvent::TOUCH_ROLL_OVER});
    // The click, down and up lists each give the left, middle and right variant in that order, so
    // one index picks the same button in all three.
    sClickEvents = strings({MouseEvent::CLICK, MouseEvent::MIDDLE_CLICK, MouseEvent::RIGHT_CLICK});
    sDownEvents =
        strings({MouseEvent::MOUSE_DOWN, MouseEvent::MIDDLE_MOUSE_DOWN, MouseEvent::RIGHT_MOUSE_DOWN});
    sUpEvents = strings({MouseEvent::MOUSE_UP, MouseEvent::MIDDLE_MOUSE_UP, MouseEvent::RIGHT_MOUSE_UP});
    bootProperties();
    // Binds every slot in DIZ_STAGE_PRIMITIVES, in list order. This includes
    // diz_set_stage_handler, which the constructor calls, so boot has to run before any stage is
    // built.
    DIZ_STAGE_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)
}

// Every list and pointer field starts null or empty, the drag offsets and clock fields start at 0,
// and active and pauseWhenDeactivated start true. frameRate is 0 only until the body calls
// dizSetFrameRate.
Stage::Stage(dz::Value handle, int32_t width, int32_t height)
    : DisplayObjectContainer(handle, dz::String("Stage")), active(true), frameRate(0), onKey(nullptr),
      onQuit(nullptr), pauseWhenDeactivated(true), renderRequest(nullptr), dizDragBounds(nullptr),
      dizDragObject(nullptr), dizDragOffsetX(0), dizDragOffsetY(0), dizFocusOverObjects(new ObjectList()),
      dizFramePeriod(0), dizInvalid(false), dizLastClickTime(0), dizLastDown(nullptr), dizLastRender(0),
      dizMouseOverObjects(new ObjectList()), dizTouchInfo(nullptr) {
    // The handler is looked up by name in the member table and bound to this stage, so events come
    // back to this instance.
    dz::Value handler(new dz::BoundMethod(this, Stage::info.find("dizProcessStageEvent")));
    // Four arguments, in the slot's order: handle, handler, width, height.
    dz::call(diz_set_stage_handler, {dizHandle, handler, width, height});
    // The initializer leaves this null; it is filled here, after the handler is installed.
    dizLastDown = new ObjectList();
    // Goes through the setter rather than the field, so whatever the setter does besides store the
    // rate also runs; its return value is dropped.
    dizSetFrameRate(100);
    // Fills the touch map, which the initializer left null.
    dizTouchInfo = new dz::IntMap<TouchInfo*>();
}

// The stage is always its own stage; this is what lets Sprite's drag calls reach it when a sprite
// sits directly on it.
Stage* Stage::dizGetStage() {
    return this;
}

// The live touches; a map cleared by a write by name starts again empty.
dz::IntMap<TouchInfo*>& Stage::touches() {
    if (!dizTouchInfo) dizTouchInfo = new dz::IntMap<TouchInfo*>();
    // Returns a reference, so callers change entries in the stored map itself.
    return *dizTouchInfo;
}

} // namespace diz::display

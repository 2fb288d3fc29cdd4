/*
 * Declares Stage: its native primitive list, its handlers grouped by the file that defines each
 * group, its settings and event state, and the constants for orientations and event flags. The
 * state that lasts between events sits in fields: the objects under the pointer and under focus,
 * the last pressed objects, the drag in progress, the click and render times, and the live
 * touches. The fields are public and also registered by name, so they can be read and replaced
 * from outside. Only the touch map is rebuilt if it has been cleared.
 */
#pragma once
#include "diz/display/DisplayObjectContainer.h"
#include "dizrt/Map.h"

namespace diz::events {
// Only used through pointers here, so a forward declaration is enough.
class MouseEvent;
}

namespace diz::display {

// Sprite and TouchInfo are likewise only used through pointers here.
class Sprite;
class TouchInfo;

// The primitives the stage binds, in the order it binds them.
#define DIZ_STAGE_PRIMITIVES(X)                                                                              \
    X(diz_set_stage_handler, 4)                                                                              \
    X(diz_render_stage, 1)                                                                                   \
    X(diz_stage_get_focus_id, 1)                                                                             \
    X(diz_stage_set_focus, 3)                                                                                \
    X(diz_stage_get_focus_rect, 1)                                                                           \
    X(diz_stage_set_focus_rect, 2)                                                                           \
    X(diz_stage_is_opengl, 1)                                                                                \
    X(diz_stage_get_stage_width, 1)                                                                          \
    X(diz_stage_get_stage_height, 1)                                                                         \
    X(diz_stage_get_dpi_scale, 1)                                                                            \
    X(diz_stage_get_scale_mode, 1)                                                                           \
    X(diz_stage_set_scale_mode, 2)                                                                           \
    X(diz_stage_get_align, 1)                                                                                \
    X(diz_stage_set_align, 2)                                                                                \
    X(diz_stage_get_quality, 1)                                                                              \
    X(diz_stage_set_quality, 2)                                                                              \
    X(diz_stage_get_display_state, 1)                                                                        \
    X(diz_stage_set_display_state, 2)                                                                        \
    X(diz_stage_set_next_wake, 2)                                                                            \
    X(diz_stage_request_render, 0)                                                                           \
    X(diz_stage_show_cursor, 2)                                                                              \
    X(diz_stage_set_fixed_orientation, 1)                                                                    \
    X(diz_stage_get_orientation, 0)

// The root of the display list, standing on the native stage node, and the one receiver of the native
// library's events: each event record becomes engine events, a polled frame and a new wake-up time.
class Stage : public DisplayObjectContainer {
    DZ_CLASS(Stage)
public:
    using ObjectList = dz::Array<InteractiveObject*>;

    // The empty-tag form installs no native handler and creates none of the lists.
    explicit Stage(dz::EmptyTag e) : DisplayObjectContainer(e) {}
    // Installs this stage as the native handler for the node. diz_set_stage_handler must already
    // be bound by boot.
    Stage(dz::Value handle, int32_t width, int32_t height);

    // Events (StageDispatch.cpp).
    virtual void dizProcessStageEvent(dz::Object* record);
    // Returns the wake value. ManagedStage polls timers before calling it and passes the result to
    // its host.
    virtual double dizDoProcessStageEvent(dz::Object* record);
    virtual void dizOnResize(double width, double height);

    // Pointer input (StageInput.cpp) and dragging (StageDrag.cpp).
    virtual bool dizCheckInOuts(events::MouseEvent* event, ObjectList* chain, TouchInfo* touchInfo);
    virtual void dizOnMouse(dz::Object* record, dz::String type, bool fromMouse);
    virtual void dizOnTouch(dz::Object* record, dz::String type, TouchInfo* touchInfo);
    virtual void dizDrag(geom::Point* point);
    // Sprite::startDrag calls this only when the sprite is on a stage.
    virtual void dizStartDrag(Sprite* sprite, bool lockCenter, geom::Rectangle* bounds);
    virtual void dizStopDrag(Sprite* sprite);
    virtual void showCursor(bool show);

    // Keys, focus and change (StageKeys.cpp).
    virtual void dizCheckFocusInOuts(dz::Object* record, ObjectList* chain);
    virtual void dizOnChange(dz::Object* record);
    virtual void dizOnFocus(dz::Object* record);
    virtual void dizOnKey(dz::Object* record, dz::String type);
    virtual InteractiveObject* dizGetFocus();
    virtual InteractiveObject* dizSetFocus(InteractiveObject* focus);
    virtual bool dizGetStageFocusRect();
    virtual bool dizSetStageFocusRect(bool value);

    // Frames and wake-up time (StageFrames.cpp).
    virtual void invalidate();
    virtual void dizCheckRender();
    virtual double dizNextFrameDue(double wake);
    virtual void dizPollTimers();
    virtual void dizRender(bool sendEnterFrame);
    virtual void dizSetActive(bool value);
    virtual double dizUpdateNextWake();
    // The constructor calls this with 100; the result is a double.
    virtual double dizSetFrameRate(double rate);

    // Presentation settings kept by the native stage (StageProperties.cpp).
    virtual dz::EnumValue* dizGetAlign();
    virtual dz::EnumValue* dizSetAlign(dz::EnumValue* value);
    virtual dz::EnumValue* dizGetDisplayState();
    virtual dz::EnumValue* dizSetDisplayState(dz::EnumValue* value);
    virtual double dizGetDPIScale();
    virtual bool dizIsOpenGL();
    virtual dz::EnumValue* dizGetQuality();
    virtual dz::EnumValue* dizSetQuality(dz::EnumValue* value);
    virtual dz::EnumValue* dizGetScaleMode();
    virtual dz::EnumValue* dizSetScaleMode(dz::EnumValue* value);
    virtual int32_t dizGetStageHeight();
    virtual int32_t dizGetStageWidth();
    // Static, so it needs no stage instance; its slot takes one argument.
    static void setFixedOrientation(int32_t orientation);

    // Overrides the DisplayObject lookup so the stage answers with itself.
    Stage* dizGetStage() override;

    // Runs as the class boot step and fills the static name arrays below.
    static void boot();
    static void bootProperties();

    // Starts true.
    bool active;
    double frameRate;
    // Script hooks; onKey, onQuit and renderRequest all start null.
    dz::Function* onKey;
    dz::Function* onQuit;
    bool pauseWhenDeactivated;
    dz::Function* renderRequest;
    // Drag state: the bound rectangle, the dragged sprite and the pointer offset. All start null
    // or 0.
    geom::Rectangle* dizDragBounds;
    Sprite* dizDragObject;
    double dizDragOffsetX;
    double dizDragOffsetY;
    // The objects under focus and under the pointer from the last event, kept for comparison with
    // the next one. Both start as empty lists.
    ObjectList* dizFocusOverObjects;
    double dizFramePeriod;
    bool dizInvalid;
    double dizLastClickTime;
    // Objects from the last press, created in the constructor body.
    ObjectList* dizLastDown;
    double dizLastRender;
    ObjectList* dizMouseOverObjects;
    // Live touches keyed by int; touches() rebuilds the map when it is null.
    dz::IntMap<TouchInfo*>* dizTouchInfo;

    static inline double dizEarlyWakeup = 0.005;
    static inline int32_t OrientationPortrait = 1;
    static inline int32_t OrientationPortraitUpsideDown = 2;
    static inline int32_t OrientationLandscapeRight = 3;
    static inline int32_t OrientationLandscapeLeft = 4;
    static inline int32_t OrientationFaceUp = 5;
    static inline int32_t OrientationFaceDown = 6;
    // Same bit values as ManagedStage's flags of the same names, plus efNoNativeClick at 0x10000,
    // above ManagedStage's highest flag, 0x8000.
    static inline int32_t efLeftDown = 1;
    static inline int32_t efShiftDown = 2;
    static inline int32_t efCtrlDown = 4;
    static inline int32_t efAltDown = 8;
    static inline int32_t efCommandDown = 16;
    static inline int32_t efLocationRight = 0x4000;
    static inline int32_t efNoNativeClick = 0x10000;
    // Null until boot fills them.
    static inline dz::StringArray* dizMouseChanges = nullptr;
    static inline dz::StringArray* dizTouchChanges = nullptr;
    static inline dz::StringArray* sClickEvents = nullptr;
    static inline dz::StringArray* sDownEvents = nullptr;
    static inline dz::StringArray* sUpEvents = nullptr;
    // Script hooks, null until assigned.
    static inline dz::Function* getOrientation = nullptr;
    static inline dz::Function* shouldRotateInterface = nullptr;

    // Declares one static slot for each primitive in the list above.
    DIZ_STAGE_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)

private:
    // Private, so other code in this class goes through it and never reads a cleared map directly.
    dz::IntMap<TouchInfo*>& touches();
};

} // namespace diz::display

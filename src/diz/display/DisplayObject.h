/*
 * Declares DisplayObject, the program's side of a native display node, together with the X-macro
 * that lists the primitives it needs and their argument counts. That list is expanded three times:
 * to declare a slot per primitive inside the class, to bind the slots in boot, and to name them in
 * the member table. The geom, events and display classes are only forward-declared because the
 * class uses them just through pointers. Setters return the value they were given, and getters of
 * points, rectangles, matrices and filters return fresh copies or null.
 */
#pragma once
#include "diz/PrimitiveSlots.h"
#include "diz/display/IBitmapDrawable.h"
#include "diz/events/EventDispatcher.h"
#include "dizrt/Enum.h"

namespace diz::geom {
class ColorTransform;
class Matrix;
class Point;
class Rectangle;
class Transform;
} // namespace diz::geom

namespace diz::events {
class Event;
}

namespace diz::display {

class DisplayObjectContainer;
class Graphics;
class InteractiveObject;
class Stage;

// The primitives the display object binds, in the order it binds them.
#define DIZ_DISPLAY_OBJECT_PRIMITIVES(X)                                                                     \
    X(diz_create_display_object, 0)                                                                          \
    X(diz_display_object_get_graphics, 1)                                                                    \
    X(diz_display_object_draw_to_surface, -1)                                                                \
    X(diz_display_object_get_id, 1)                                                                          \
    X(diz_display_object_get_x, 1)                                                                           \
    X(diz_display_object_set_x, 2)                                                                           \
    X(diz_display_object_get_y, 1)                                                                           \
    X(diz_display_object_set_y, 2)                                                                           \
    X(diz_display_object_get_scale_x, 1)                                                                     \
    X(diz_display_object_set_scale_x, 2)                                                                     \
    X(diz_display_object_get_scale_y, 1)                                                                     \
    X(diz_display_object_set_scale_y, 2)                                                                     \
    X(diz_display_object_get_mouse_x, 1)                                                                     \
    X(diz_display_object_get_mouse_y, 1)                                                                     \
    X(diz_display_object_get_rotation, 1)                                                                    \
    X(diz_display_object_set_rotation, 2)                                                                    \
    X(diz_display_object_get_bg, 1)                                                                          \
    X(diz_display_object_set_bg, 2)                                                                          \
    X(diz_display_object_get_name, 1)                                                                        \
    X(diz_display_object_set_name, 2)                                                                        \
    X(diz_display_object_get_width, 1)                                                                       \
    X(diz_display_object_set_width, 2)                                                                       \
    X(diz_display_object_get_height, 1)                                                                      \
    X(diz_display_object_set_height, 2)                                                                      \
    X(diz_display_object_get_alpha, 1)                                                                       \
    X(diz_display_object_set_alpha, 2)                                                                       \
    X(diz_display_object_get_blend_mode, 1)                                                                  \
    X(diz_display_object_set_blend_mode, 2)                                                                  \
    X(diz_display_object_get_cache_as_bitmap, 1)                                                             \
    X(diz_display_object_set_cache_as_bitmap, 2)                                                             \
    X(diz_display_object_get_visible, 1)                                                                     \
    X(diz_display_object_set_visible, 2)                                                                     \
    X(diz_display_object_set_filters, 2)                                                                     \
    X(diz_display_object_global_to_local, 2)                                                                 \
    X(diz_display_object_local_to_global, 2)                                                                 \
    X(diz_display_object_set_scale9_grid, 2)                                                                 \
    X(diz_display_object_set_scroll_rect, 2)                                                                 \
    X(diz_display_object_set_mask, 2)                                                                        \
    X(diz_display_object_set_matrix, 2)                                                                      \
    X(diz_display_object_get_matrix, 3)                                                                      \
    X(diz_display_object_get_color_transform, 3)                                                             \
    X(diz_display_object_set_color_transform, 2)                                                             \
    X(diz_display_object_get_pixel_bounds, 2)                                                                \
    X(diz_display_object_hit_test_point, 5)

// The program's side of one node of the native scene graph: it holds the node's handle and id, its
// parent and the few values kept here (filters, scale-nine grid, scroll rectangle, mask, graphics),
// and forwards every other property to the node on each read and write.
class DisplayObject : public events::EventDispatcher, public IBitmapDrawable {
    DZ_CLASS(DisplayObject)
public:
    // Builds with no handle and calls no primitives, unlike the constructor below, which asks the
    // node for an id and sets a name.
    explicit DisplayObject(dz::EmptyTag e) : EventDispatcher(e) {}
    // handle names the node for every primitive call; type becomes the first word of the default
    // name.
    DisplayObject(dz::Value handle, dz::String type);

    virtual geom::Point* globalToLocal(geom::Point* point);
    // shapeFlag defaults to false and is passed through to the node.
    virtual bool hitTestPoint(double x, double y, bool shapeFlag = false);
    virtual geom::Point* localToGlobal(geom::Point* point);
    // Returns null here.
    virtual InteractiveObject* dizAsInteractiveObject();
    virtual void dizBroadcast(events::Event* event);
    // smoothing is accepted but not forwarded to the node.
    virtual void dizDrawToSurface(dz::Value surface, geom::Matrix* matrix,
                                  geom::ColorTransform* colorTransform, dz::String blendMode,
                                  geom::Rectangle* clipRect, bool smoothing);
    // The container checks its own id, then searches its children depth-first.
    virtual DisplayObject* dizFindByID(int32_t id);
    virtual void dizFireEvent(events::Event* event);
    virtual geom::ColorTransform* dizGetColorTransform();
    virtual geom::ColorTransform* dizGetConcatenatedColorTransform();
    virtual geom::Matrix* dizGetConcatenatedMatrix();
    // Fills the caller's array instead of returning one.
    virtual void dizGetInteractiveObjectStack(dz::Array<InteractiveObject*>* stack);
    virtual geom::Matrix* dizGetMatrix();
    // Appends to the caller's list. The container runs this base version before asking its
    // children, so each container precedes its contents.
    virtual void dizGetObjectsUnderPoint(geom::Point* point, dz::Array<DisplayObject*>* list);
    virtual geom::Rectangle* dizGetPixelBounds();
    // The container runs its own call first, then passes the same object and flag on to every
    // child.
    virtual void dizOnAdded(DisplayObject* object, bool onStage);
    virtual void dizOnRemoved(DisplayObject* object, bool wasOnStage);
    virtual void dizSetColorTransform(geom::ColorTransform* colorTransform);
    virtual void dizSetMatrix(geom::Matrix* matrix);

    virtual double dizGetAlpha();
    virtual double dizSetAlpha(double value);
    // A number holding the 24-bit colour, or null when no background is set.
    virtual dz::Value dizGetBG();
    virtual dz::Value dizSetBG(dz::Value value);
    virtual dz::EnumValue* dizGetBlendMode();
    virtual dz::EnumValue* dizSetBlendMode(dz::EnumValue* value);
    virtual bool dizGetCacheAsBitmap();
    virtual bool dizSetCacheAsBitmap(bool value);
    // Returns a new array of clones, empty when none are set.
    virtual dz::ValueArray* dizGetFilters();
    virtual dz::Value dizSetFilters(dz::Value value);
    virtual Graphics* dizGetGraphics();
    virtual double dizGetHeight();
    virtual double dizSetHeight(double value);
    // Write-only: there is no matching getter, and the member table lists mask without one.
    virtual DisplayObject* dizSetMask(DisplayObject* value);
    virtual double dizGetMouseX();
    virtual double dizGetMouseY();
    virtual dz::String dizGetName();
    virtual dz::String dizSetName(dz::String value);
    virtual DisplayObjectContainer* dizGetParent();
    // Called by the container's addChild with itself and by removeChild with null.
    virtual DisplayObjectContainer* dizSetParent(DisplayObjectContainer* parent);
    virtual double dizGetRotation();
    virtual double dizSetRotation(double value);
    virtual geom::Rectangle* dizGetScale9Grid();
    virtual geom::Rectangle* dizSetScale9Grid(geom::Rectangle* value);
    virtual double dizGetScaleX();
    virtual double dizSetScaleX(double value);
    virtual double dizGetScaleY();
    virtual double dizSetScaleY(double value);
    virtual geom::Rectangle* dizGetScrollRect();
    virtual geom::Rectangle* dizSetScrollRect(geom::Rectangle* value);
    virtual Stage* dizGetStage();
    virtual geom::Transform* dizGetTransform();
    virtual geom::Transform* dizSetTransform(geom::Transform* value);
    virtual bool dizGetVisible();
    virtual bool dizSetVisible(bool value);
    virtual double dizGetWidth();
    virtual double dizSetWidth(double value);
    virtual double dizGetX();
    virtual double dizSetX(double value);
    virtual double dizGetY();
    virtual double dizSetY(double value);
    // Returns the name.
    dz::String toString() override;

    // Binds the primitive slots; it is passed to DZ_DEFINE_CLASS as the class's hook.
    static void boot();

    // Opaque value naming the node; it is the first argument of every primitive call.
    dz::Value dizHandle;
    // Read from the node once, at construction; dizFindByID searches by it.
    int32_t dizID;
    // The container this object sits in, or null; isAncestor walks these links upward.
    DisplayObjectContainer* dizParent;
    // Null, or an array of clones of the last filters set.
    dz::ValueArray* dizFilters;
    // Null until dizGetGraphics first runs, then the single Graphics returned from then on.
    Graphics* dizGraphicsCache;
    // Clones are kept here, since the primitive list offers the node only a setter for these two
    // rectangles.
    geom::Rectangle* dizScale9Grid;
    geom::Rectangle* dizScrollRect;
    // Set by dizSetMask; the node receives only the mask's handle.
    DisplayObject* mask;

    // Declares one slot for each primitive in the list above.
    DIZ_DISPLAY_OBJECT_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)
};

} // namespace diz::display

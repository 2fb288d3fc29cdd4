/*
 * Wraps one native scene-graph node, named by dizHandle, in the program's object. Each property
 * read calls a primitive with the handle and converts what comes back, and each plain write sends
 * the value and hands back the argument as given. Queries for a point, matrix, colour transform or
 * bounds allocate a fresh object and pass it to a primitive to fill. Filters, the scale-nine grid,
 * the scroll rectangle, the mask and the graphics wrapper are also held on this side, as copies or
 * a cache. The constructor itself calls primitives, so the slots that boot binds are needed before
 * any object is built.
 */
#include "diz/display/DisplayObject.h"
#include "diz/display/BlendMode.h"
#include "diz/display/DisplayObjectContainer.h"
#include "diz/display/Graphics.h"
#include "diz/display/InteractiveObject.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "diz/geom/RequireArgument.h"
#include "diz/geom/Transform.h"
#include "dizrt/Thrown.h"

namespace diz::display {

// Turns each entry of the primitive list into a static member entry for the member table below;
// the argument count is not used here.
#define DIZ_DISPLAY_OBJECT_SLOT_MEMBER(name, argc) DZ_STATIC(DisplayObject, name),

// Maps each property name to its getter and setter. mask is write-only, and graphics, mouseX,
// mouseY, parent and stage are read-only. The primitive slots are appended at the end.
DZ_MEMBERS(DisplayObject){
    DZ_ACCESSOR_LISTED(DisplayObject, alpha, dizGetAlpha, dizSetAlpha),
    DZ_ACCESSOR_LISTED(DisplayObject, blendMode, dizGetBlendMode, dizSetBlendMode),
    DZ_ACCESSOR_LISTED(DisplayObject, cacheAsBitmap, dizGetCacheAsBitmap, dizSetCacheAsBitmap),
    DZ_ACCESSOR_LISTED(DisplayObject, filters, dizGetFilters, dizSetFilters),
    DZ_ACCESSOR_RO_LISTED(DisplayObject, graphics, dizGetGraphics),
    DZ_ACCESSOR_LISTED(DisplayObject, height, dizGetHeight, dizSetHeight),
    DZ_PROPERTY_WO(DisplayObject, mask, dizSetMask),
    DZ_ACCESSOR_RO_LISTED(DisplayObject, mouseX, dizGetMouseX),
    DZ_ACCESSOR_RO_LISTED(DisplayObject, mouseY, dizGetMouseY),
    DZ_ACCESSOR_LISTED(DisplayObject, name, dizGetName, dizSetName),
    DZ_FIELD(DisplayObject, dizHandle),
    DZ_ACCESSOR_LISTED(DisplayObject, opaqueBackground, dizGetBG, dizSetBG),
    DZ_ACCESSOR_RO_LISTED(DisplayObject, parent, dizGetParent),
    DZ_ACCESSOR_LISTED(DisplayObject, rotation, dizGetRotation, dizSetRotation),
    DZ_ACCESSOR_LISTED(DisplayObject, scale9Grid, dizGetScale9Grid, dizSetScale9Grid),
    DZ_ACCESSOR_LISTED(DisplayObject, scaleX, dizGetScaleX, dizSetScaleX),
    DZ_ACCESSOR_LISTED(DisplayObject, scaleY, dizGetScaleY, dizSetScaleY),
    DZ_ACCESSOR_LISTED(DisplayObject, scrollRect, dizGetScrollRect, dizSetScrollRect),
    DZ_ACCESSOR_RO_LISTED(DisplayObject, stage, dizGetStage),
    DZ_ACCESSOR_LISTED(DisplayObject, transform, dizGetTransform, dizSetTransform),
    DZ_ACCESSOR_LISTED(DisplayObject, visible, dizGetVisible, dizSetVisible),
    DZ_ACCESSOR_LISTED(DisplayObject, width, dizGetWidth, dizSetWidth),
    DZ_ACCESSOR_LISTED(DisplayObject, x, dizGetX, dizSetX),
    DZ_ACCESSOR_LISTED(DisplayObject, y, dizGetY, dizSetY),
    DZ_FIELD(DisplayObject, dizFilters),
    DZ_FIELD(DisplayObject, dizGraphicsCache),
    DZ_FIELD(DisplayObject, dizID),
    DZ_FIELD(DisplayObject, dizParent),
    DZ_FIELD(DisplayObject, dizScale9Grid),
    DZ_FIELD(DisplayObject, dizScrollRect),
    DZ_METHOD(DisplayObject, globalToLocal),
    DZ_METHOD(DisplayObject, hitTestPoint),
    DZ_METHOD(DisplayObject, localToGlobal),
    DZ_METHOD(DisplayObject, dizAsInteractiveObject),
    DZ_METHOD(DisplayObject, dizBroadcast),
    DZ_METHOD(DisplayObject, dizDrawToSurface),
    DZ_METHOD(DisplayObject, dizFindByID),
    DZ_METHOD(DisplayObject, dizFireEvent),
    DZ_METHOD(DisplayObject, dizGetColorTransform),
    DZ_METHOD(DisplayObject, dizGetConcatenatedColorTransform),
    DZ_METHOD(DisplayObject, dizGetConcatenatedMatrix),
    DZ_METHOD(DisplayObject, dizGetInteractiveObjectStack),
    DZ_METHOD(DisplayObject, dizGetMatrix),
    DZ_METHOD(DisplayObject, dizGetObjectsUnderPoint),
    DZ_METHOD(DisplayObject, dizGetPixelBounds),
    DZ_METHOD(DisplayObject, dizOnAdded),
    DZ_METHOD(DisplayObject, dizOnRemoved),
    DZ_METHOD(DisplayObject, dizSetColorTransform),
    DZ_METHOD(DisplayObject, dizSetMatrix),
    DZ_METHOD(DisplayObject, dizGetAlpha),
    DZ_METHOD(DisplayObject, dizSetAlpha),
    DZ_METHOD(DisplayObject, dizGetBG),
    DZ_METHOD(DisplayObject, dizSetBG),
    DZ_METHOD(DisplayObject, dizGetBlendMode),
    DZ_METHOD(DisplayObject, dizSetBlendMode),
    DZ_METHOD(DisplayObject, dizGetCacheAsBitmap),
    DZ_METHOD(DisplayObject, dizSetCacheAsBitmap),
    DZ_METHOD(DisplayObject, dizGetFilters),
    DZ_METHOD(DisplayObject, dizSetFilters),
    DZ_METHOD(DisplayObject, dizGetGraphics),
    DZ_METHOD(DisplayObject, dizGetHeight),
    DZ_METHOD(DisplayObject, dizSetHeight),
    DZ_METHOD(DisplayObject, dizSetMask),
    DZ_METHOD(DisplayObject, dizGetMouseX),
    DZ_METHOD(DisplayObject, dizGetMouseY),
    DZ_METHOD(DisplayObject, dizGetName),
    DZ_METHOD(DisplayObject, dizSetName),
    DZ_METHOD(DisplayObject, dizGetParent),
    DZ_METHOD(DisplayObject, dizSetParent),
    DZ_METHOD(DisplayObject, dizGetRotation),
    DZ_METHOD(DisplayObject, dizSetRotation),
    DZ_METHOD(DisplayObject, dizGetScale9Grid),
    DZ_METHOD(DisplayObject, dizSetScale9Grid),
    DZ_METHOD(DisplayObject, dizGetScaleX),
    DZ_METHOD(DisplayObject, dizSetScaleX),
    DZ_METHOD(DisplayObject, dizGetScaleY),
    DZ_METHOD(DisplayObject, dizSetScaleY),
    DZ_METHOD(DisplayObject, dizGetScrollRect),
    DZ_METHOD(DisplayObject, dizSetScrollRect),
    DZ_METHOD(DisplayObject, dizGetStage),
    DZ_METHOD(DisplayObject, dizGetTransform),
    DZ_METHOD(DisplayObject, dizSetTransform),
    DZ_METHOD(DisplayObject, dizGetVisible),
    DZ_METHOD(DisplayObject, dizSetVisible),
    DZ_METHOD(DisplayObject, dizGetWidth),
    DZ_METHOD(DisplayObject, dizSetWidth),
    DZ_METHOD(DisplayObject, dizGetX),
    DZ_METHOD(DisplayObject, dizSetX),
    DZ_METHOD(DisplayObject, dizGetY),
    DZ_METHOD(DisplayObject, dizSetY),
    DZ_METHOD(DisplayObject, toString),
    DIZ_DISPLAY_OBJECT_PRIMITIVES(DIZ_DISPLAY_OBJECT_SLOT_MEMBER)};
// Registers the class with EventDispatcher's info as its base, boot as its start hook, and the
// same (Value, String) arguments the constructor takes.
DZ_DEFINE_CLASS(DisplayObject, "diz.display.DisplayObject", &events::EventDispatcher::info,
                &DisplayObject::boot, dz::Value, dz::String);

// Binds every primitive slot, in the order the list gives.
void DisplayObject::boot(){DIZ_DISPLAY_OBJECT_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)}

// Every pointer field starts null. The name is built from the type and the node's id, so a type
// "Sprite" with id 7 is named "Sprite 7".
DisplayObject::DisplayObject(dz::Value handle, dz::String type)
    : EventDispatcher(nullptr), dizHandle(handle), dizID(0), dizParent(nullptr), dizFilters(nullptr),
      dizGraphicsCache(nullptr), dizScale9Grid(nullptr), dizScrollRect(nullptr), mask(nullptr) {
    // The id must come first, since the name below embeds it and dizFindByID compares against it.
    dizID = dz::toInt(dz::call(diz_display_object_get_id, {dizHandle}));
    dizSetName(type + " " + dz::String::fromInt(dizID));
}

namespace {

// Gives a null value for a null pointer instead of wrapping it, so primitives see null for an
// absent matrix, rectangle or filter list.
dz::Value orNull(dz::Object* object) {
    return object ? dz::Value(object) : dz::Value();
}

} // namespace

// The argument is checked by requireArgument and cloned. The primitive rewrites the clone, so the
// caller's point stays unchanged and a new point is returned.
geom::Point* DisplayObject::globalToLocal(geom::Point* point) {
    geom::Point* local = geom::requireArgument(point, "DisplayObject.globalToLocal").clone();
    dz::call(diz_display_object_global_to_local, {dizHandle, local});
    return local;
}

// Same pattern as globalToLocal, in the other direction.
geom::Point* DisplayObject::localToGlobal(geom::Point* point) {
    geom::Point* global = geom::requireArgument(point, "DisplayObject.localToGlobal").clone();
    dz::call(diz_display_object_local_to_global, {dizHandle, global});
    return global;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) {
    // Sends the five arguments the list declares, the last being a fixed true; the node's answer
    // is converted to a bool.
    return dz::toBool(dz::call(diz_display_object_hit_test_point, {dizHandle, x, y, shapeFlag, true}));
}

// A plain display object has no interactive side; the method is virtual so subclasses can answer
// otherwise.
InteractiveObject* DisplayObject::dizAsInteractiveObject() {
    return nullptr;
}

// Smoothing is accepted for the drawable interface's sake; the node draws as it always does.
void DisplayObject::dizDrawToSurface(dz::Value surface, geom::Matrix* matrix,
                                     geom::ColorTransform* colorTransform, dz::String blendMode,
                                     geom::Rectangle* clipRect, bool smoothing) {
    // An absent matrix, colour transform or clip rectangle goes as null. smoothing is not
    // forwarded, and the list gives this primitive a variable argument count (-1).
    dz::call(diz_display_object_draw_to_surface,
             {dizHandle, surface, orNull(matrix), orNull(colorTransform), blendMode, orNull(clipRect)});
}

geom::Matrix* DisplayObject::dizGetMatrix() {
    auto* matrix = new geom::Matrix();
    // The last argument picks the node's own matrix (false) or the one concatenated with its
    // ancestors (true), which dizGetConcatenatedMatrix passes.
    dz::call(diz_display_object_get_matrix, {dizHandle, matrix, false});
    return matrix;
}

geom::Matrix* DisplayObject::dizGetConcatenatedMatrix() {
    auto* matrix = new geom::Matrix();
    dz::call(diz_display_object_get_matrix, {dizHandle, matrix, true});
    return matrix;
}

// requireArgument yields a reference, and & turns it back into the pointer the primitive receives.
void DisplayObject::dizSetMatrix(geom::Matrix* matrix) {
    dz::call(diz_display_object_set_matrix,
             {dizHandle, &geom::requireArgument(matrix, "DisplayObject.dizSetMatrix")});
}

geom::ColorTransform* DisplayObject::dizGetColorTransform() {
    auto* transform = new geom::ColorTransform();
    // Same false/true split as the matrix getters: local here, concatenated in the next method.
    dz::call(diz_display_object_get_color_transform, {dizHandle, transform, false});
    return transform;
}

geom::ColorTransform* DisplayObject::dizGetConcatenatedColorTransform() {
    auto* transform = new geom::ColorTransform();
    dz::call(diz_display_object_get_color_transform, {dizHandle, transform, true});
    return transform;
}

void DisplayObject::dizSetColorTransform(geom::ColorTransform* colorTransform) {
    dz::call(diz_display_object_set_color_transform,
             {dizHandle, &geom::requireArgument(colorTransform, "DisplayObject.dizSetColorTransform")});
}

geom::Rectangle* DisplayObject::dizGetPixelBounds() {
    // Filled in by the node, like the matrix and colour-transform getters.
    auto* bounds = new geom::Rectangle();
    dz::call(diz_display_object_get_pixel_bounds, {dizHandle, bounds});
    return bounds;
}

double DisplayObject::dizGetAlpha() {
    return dz::toFloat(dz::call(diz_display_object_get_alpha, {dizHandle}));
}
// Like every plain setter here, this sends the value and returns the argument itself, not a value
// read back from the node.
double DisplayObject::dizSetAlpha(double value) {
    dz::call(diz_display_object_set_alpha, {dizHandle, value});
    return value;
}

dz::Value DisplayObject::dizGetBG() {
    // Bit 0x1000000 marks that a background is set, and the low 24 bits hold the colour. 0x1FF0000
    // reads as 0xFF0000, while 0xFF0000 without that bit reads as null.
    int32_t colour = dz::toInt(dz::call(diz_display_object_get_bg, {dizHandle}));
    return colour & 0x1000000 ? dz::Value(colour & 0xFFFFFF) : dz::Value();
}

dz::Value DisplayObject::dizSetBG(dz::Value value) {
    // Null is sent to the node as 0. Any other value goes through unchanged, and the caller gets
    // back its own argument.
    dz::call(diz_display_object_set_bg, {dizHandle, value.isNull() ? dz::Value(0) : value});
    return value;
}

// The node answers with an index, which createEnumIndex maps to the BlendMode member at that
// position, so the order in DZ_DEFINE_ENUM must match the node's.
dz::EnumValue* DisplayObject::dizGetBlendMode() {
    return dz::createEnumIndex(&BlendMode::info,
                               dz::toInt(dz::call(diz_display_object_get_blend_mode, {dizHandle})), nullptr);
}

// A missing blend mode (or one of another enumeration, which a write by name turns into null) has no
// index to send; it is refused rather than taken for the normal mode.
dz::EnumValue* DisplayObject::dizSetBlendMode(dz::EnumValue* value) {
    if (!value || value->enumeration != &BlendMode::info)
        dz::throwString("DisplayObject.blendMode : null argument");
    // The member's index is what the node stores; reading back through dizGetBlendMode turns it
    // into a member again.
    dz::call(diz_display_object_set_blend_mode, {dizHandle, value->index});
    return value;
}

bool DisplayObject::dizGetCacheAsBitmap() {
    return dz::toBool(dz::call(diz_display_object_get_cache_as_bitmap, {dizHandle}));
}
bool DisplayObject::dizSetCacheAsBitmap(bool value) {
    dz::call(diz_display_object_set_cache_as_bitmap, {dizHandle, value});
    return value;
}

namespace {

// Each filter is copied through its own `clone`, found by name; an element without one fails the call.
dz::Value cloneByName(const dz::Value& element) {
    dz::Object* object = element.object();
    // The clone field is called with no arguments, and its result, not the element, is what gets
    // kept. A non-object element makes the callee null.
    return dz::call(object ? object->getFieldByName("clone") : dz::Value());
}

} // namespace

// Each read builds a new array of fresh clones, so changing the result or its filters does not
// touch what is stored. With no filters stored, the result is an empty array, not null.
dz::ValueArray* DisplayObject::dizGetFilters() {
    auto* copies = new dz::ValueArray();
    if (dizFilters)
        for (int32_t i = 0; i < dizFilters->length(); ++i)
            copies->push(cloneByName(dizFilters->get(i)));
    return copies;
}

dz::Value DisplayObject::dizSetFilters(dz::Value value) {
    // Cleared first, so a null value leaves no filters stored and null is sent to the node.
    dizFilters = nullptr;
    if (!value.isNull()) {
        dz::Object* source = value.object();
        dizFilters = new dz::ValueArray();
        auto* elements = dynamic_cast<dz::ArrayBase*>(source);
        // length is read by name on every pass and must be a number. For a two-filter array it
        // reads 2, clones elements 0 and 1, and stops at i = 2.
        for (int32_t i = 0;; ++i) {
            dz::Value length = source ? source->getFieldByName("length") : dz::Value();
            if (!length.isNumber() || i >= dz::toInt(length)) break;
            // Elements are fetched only through ArrayBase. The stored array holds clones, so later
            // changes to the caller's filters do not reach the node.
            dizFilters->push(cloneByName(elements ? elements->get(i) : dz::Value()));
        }
    }
    // The node gets the stored copies, or null when the value was null; the caller receives its
    // original value back.
    dz::call(diz_display_object_set_filters, {dizHandle, orNull(dizFilters)});
    return value;
}

Graphics* DisplayObject::dizGetGraphics() {
    // Built once from the node's graphics value and kept, so every later read returns the same
    // Graphics object.
    if (!dizGraphicsCache)
        dizGraphicsCache = new Graphics(dz::call(diz_display_object_get_graphics, {dizHandle}));
    return dizGraphicsCache;
}

double DisplayObject::dizGetHeight() {
    return dz::toFloat(dz::call(diz_display_object_get_height, {dizHandle}));
}
double DisplayObject::dizSetHeight(double value) {
    dz::call(diz_display_object_set_height, {dizHandle, value});
    return value;
}

DisplayObject* DisplayObject::dizSetMask(DisplayObject* value) {
    // The object is kept in mask, while the node is told only its handle, or null when the mask is
    // cleared.
    mask = value;
    dz::call(diz_display_object_set_mask, {dizHandle, value ? value->dizHandle : dz::Value()});
    return value;
}

double DisplayObject::dizGetMouseX() {
    return dz::toFloat(dz::call(diz_display_object_get_mouse_x, {dizHandle}));
}
double DisplayObject::dizGetMouseY() {
    return dz::toFloat(dz::call(diz_display_object_get_mouse_y, {dizHandle}));
}

dz::String DisplayObject::dizGetName() {
    dz::Value name = dz::call(diz_display_object_get_name, {dizHandle});
    // A null name from the node becomes an empty String rather than null.
    return name.isNull() ? dz::String() : dz::toText(name);
}
dz::String DisplayObject::dizSetName(dz::String value) {
    dz::call(diz_display_object_set_name, {dizHandle, value});
    return value;
}

DisplayObjectContainer* DisplayObject::dizGetParent() {
    // Comes from the field kept on this side, not from the node.
    return dizParent;
}

double DisplayObject::dizGetRotation() {
    return dz::toFloat(dz::call(diz_display_object_get_rotation, {dizHandle}));
}
double DisplayObject::dizSetRotation(double value) {
    dz::call(diz_display_object_set_rotation, {dizHandle, value});
    return value;
}

geom::Rectangle* DisplayObject::dizGetScale9Grid() {
    // The scale-nine grid and scroll rectangle are stored as clones and handed out as new clones,
    // so neither the caller's rectangle nor a returned one is linked to what the node was given.
    return dizScale9Grid ? dizScale9Grid->clone() : nullptr;
}
geom::Rectangle* DisplayObject::dizSetScale9Grid(geom::Rectangle* value) {
    // The clone is both stored and sent, and the caller gets its own rectangle back.
    dizScale9Grid = value ? value->clone() : nullptr;
    dz::call(diz_display_object_set_scale9_grid, {dizHandle, orNull(dizScale9Grid)});
    return value;
}

double DisplayObject::dizGetScaleX() {
    return dz::toFloat(dz::call(diz_display_object_get_scale_x, {dizHandle}));
}
double DisplayObject::dizSetScaleX(double value) {
    dz::call(diz_display_object_set_scale_x, {dizHandle, value});
    return value;
}

double DisplayObject::dizGetScaleY() {
    return dz::toFloat(dz::call(diz_display_object_get_scale_y, {dizHandle}));
}
double DisplayObject::dizSetScaleY(double value) {
    dz::call(diz_display_object_set_scale_y, {dizHandle, value});
    return value;
}

geom::Rectangle* DisplayObject::dizGetScrollRect() {
    return dizScrollRect ? dizScrollRect->clone() : nullptr;
}
geom::Rectangle* DisplayObject::dizSetScrollRect(geom::Rectangle* value) {
    dizScrollRect = value ? value->clone() : nullptr;
    dz::call(diz_display_object_set_scroll_rect, {dizHandle, orNull(dizScrollRect)});
    return value;
}

geom::Transform* DisplayObject::dizGetTransform() {
    // Each read makes a new Transform over this object rather than returning a kept one.
    return new geom::Transform(this);
}

// Without a transform there is nothing to copy, and taking null as "no change" would hide the mistake.
geom::Transform* DisplayObject::dizSetTransform(geom::Transform* value) {
    geom::Transform& source = geom::requireArgument(value, "DisplayObject.transform");
    // The matrix is applied before the colour transform. Each is read from the source through its
    // own getter and checked again by the setter.
    dizSetMatrix(source.dizGetMatrix());
    dizSetColorTransform(source.dizGetColorTransform());
    return value;
}

bool DisplayObject::dizGetVisible() {
    return dz::toBool(dz::call(diz_display_object_get_visible, {dizHandle}));
}
bool DisplayObject::dizSetVisible(bool value) {
    dz::call(diz_display_object_set_visible, {dizHandle, value});
    return value;
}

double DisplayObject::dizGetWidth() {
    return dz::toFloat(dz::call(diz_display_object_get_width, {dizHandle}));
}
double DisplayObject::dizSetWidth(double value) {
    dz::call(diz_display_object_set_width, {dizHandle, value});
    return value;
}

double DisplayObject::dizGetX() {
    return dz::toFloat(dz::call(diz_display_object_get_x, {dizHandle}));
}
double DisplayObject::dizSetX(double value) {
    dz::call(diz_display_object_set_x, {dizHandle, value});
    return value;
}

double DisplayObject::dizGetY() {
    return dz::toFloat(dz::call(diz_display_object_get_y, {dizHandle}));
}
double DisplayObject::dizSetY(double value) {
    dz::call(diz_display_object_set_y, {dizHandle, value});
    return value;
}

dz::String DisplayObject::toString() {
    // The name is the text form, so an object that was never renamed prints as its type and id.
    return dizGetName();
}

} // namespace diz::display

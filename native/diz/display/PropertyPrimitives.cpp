// Display-object properties that are one value each: read from the node, or written to it.
#include "core/Primitives.h"
#include "core/Values.h"
#include "nodes/Geometry.h"
#include "nodes/NodeHandle.h"
#include "nodes/Pointer.h"
#include <cmath>

namespace {

using diz::nodes::Node;
using diz::nodes::nodeFrom;

// Calls the bound Node getter and wraps its result as a float; a handle with no node answers null.
// The table binds it for x, y, scale, rotation and alpha.
template <auto Get> dz_value getFloat(dz_value handle) {
    const Node* node = nodeFrom(handle);
    return node ? dz_float((node->*Get)()) : dz_null();
}

// A number that is not finite would leave the node unplaceable, so it is not taken.
template <auto Set> dz_value setFloat(dz_value handle, dz_value value) {
    // NaN and both infinities fail isfinite and are dropped, so setX(NaN) does nothing while 0 or
    // a negative number goes through.
    double v = dz_to_float(value);
    if (Node* node = nodeFrom(handle); node && std::isfinite(v)) (node->*Set)(v);
    return dz_null();
}

// The bool form of getFloat, bound for the cache-as-bitmap, visibility and soft-keyboard flags.
template <auto Get> dz_value getBool(dz_value handle) {
    const Node* node = nodeFrom(handle);
    return node ? dz_bool((node->*Get)()) : dz_null();
}

// Any value is converted with dz_to_bool, so no input is refused here.
template <auto Set> dz_value setBool(dz_value handle, dz_value value) {
    if (Node* node = nodeFrom(handle)) (node->*Set)(dz_to_bool(value));
    return dz_null();
}

// Bound for the background colour and the blend mode, both of which the node holds as integers.
template <auto Get> dz_value getInt(dz_value handle) {
    const Node* node = nodeFrom(handle);
    return node ? dz_int((node->*Get)()) : dz_null();
}

template <auto Set> dz_value setInt(dz_value handle, dz_value value) {
    // The integer is passed to the setter without a range check at this level.
    if (Node* node = nodeFrom(handle)) (node->*Set)(dz_to_int(value));
    return dz_null();
}

dz_value getWidth(dz_value handle) {
    const Node* node = nodeFrom(handle);
    // Width is read from the node's bounds in its parent's space, not from its content alone.
    return node ? dz_float(diz::nodes::boundsInParent(*node).width()) : dz_null();
}

dz_value getHeight(dz_value handle) {
    const Node* node = nodeFrom(handle);
    return node ? dz_float(diz::nodes::boundsInParent(*node).height()) : dz_null();
}

dz_value setWidth(dz_value handle, dz_value value) {
    // The node's setWidth helper decides how to reach the requested width. Unlike setFloat, this
    // step does not filter non-finite values.
    if (Node* node = nodeFrom(handle)) diz::nodes::setWidth(*node, dz_to_float(value));
    return dz_null();
}

dz_value setHeight(dz_value handle, dz_value value) {
    if (Node* node = nodeFrom(handle)) diz::nodes::setHeight(*node, dz_to_float(value));
    return dz_null();
}

dz_value getMouseX(dz_value handle) {
    const Node* node = nodeFrom(handle);
    // The pointer position is mapped into the node's local space on each call, so the value
    // follows the pointer and any change to the node's transforms.
    return node ? dz_float(diz::nodes::globalToLocal(*node, diz::nodes::pointerPosition()).x) : dz_null();
}

dz_value getMouseY(dz_value handle) {
    const Node* node = nodeFrom(handle);
    return node ? dz_float(diz::nodes::globalToLocal(*node, diz::nodes::pointerPosition()).y) : dz_null();
}

dz_value getName(dz_value handle) {
    const Node* node = nodeFrom(handle);
    // The name goes out as a new program string built from the node's stored name.
    return node ? diz::native::string(node->name()) : dz_null();
}

dz_value setName(dz_value handle, dz_value name) {
    // Whatever dz value is given is converted to text before it is stored as the name.
    if (Node* node = nodeFrom(handle)) node->setName(diz::native::text(name));
    return dz_null();
}

dz_value getId(dz_value handle) {
    const Node* node = nodeFrom(handle);
    // Exposes the node's own id; nothing in this table can set it.
    return node ? dz_int(node->id()) : dz_null();
}

// Filters are accepted and not drawn: nothing in the program reads them back from the node.
dz_value setFilters(dz_value handle, dz_value filters) {
    return dz_null();
}

// This platform has no soft keyboard to raise.
dz_value requestSoftKeyboard(dz_value handle) {
    return dz_bool(0);
}

} // namespace

using diz::native::prim;

// Each entry pairs a program-side primitive name with a function. The template entries bind a Node
// getter or setter at compile time, so each one is a separate instance.
DIZ_PRIMITIVE_TABLE(
    displayObjectProperties, prim<&getId>("diz_display_object_get_id"),
    prim<&getFloat<&Node::x>>("diz_display_object_get_x"),
    prim<&setFloat<&Node::setX>>("diz_display_object_set_x"),
    prim<&getFloat<&Node::y>>("diz_display_object_get_y"),
    prim<&setFloat<&Node::setY>>("diz_display_object_set_y"),
    prim<&getFloat<&Node::scaleX>>("diz_display_object_get_scale_x"),
    prim<&setFloat<&Node::setScaleX>>("diz_display_object_set_scale_x"),
    prim<&getFloat<&Node::scaleY>>("diz_display_object_get_scale_y"),
    prim<&setFloat<&Node::setScaleY>>("diz_display_object_set_scale_y"),
    prim<&getMouseX>("diz_display_object_get_mouse_x"), prim<&getMouseY>("diz_display_object_get_mouse_y"),
    prim<&getFloat<&Node::rotation>>("diz_display_object_get_rotation"),
    prim<&setFloat<&Node::setRotation>>("diz_display_object_set_rotation"),
    prim<&getInt<&Node::background>>("diz_display_object_get_bg"),
    prim<&setInt<&Node::setBackground>>("diz_display_object_set_bg"),
    prim<&getName>("diz_display_object_get_name"), prim<&setName>("diz_display_object_set_name"),
    prim<&getWidth>("diz_display_object_get_width"), prim<&setWidth>("diz_display_object_set_width"),
    prim<&getHeight>("diz_display_object_get_height"), prim<&setHeight>("diz_display_object_set_height"),
    prim<&getFloat<&Node::alpha>>("diz_display_object_get_alpha"),
    prim<&setFloat<&Node::setAlpha>>("diz_display_object_set_alpha"),
    prim<&getInt<&Node::blendMode>>("diz_display_object_get_blend_mode"),
    prim<&setInt<&Node::setBlendMode>>("diz_display_object_set_blend_mode"),
    prim<&getBool<&Node::cacheAsBitmap>>("diz_display_object_get_cache_as_bitmap"),
    prim<&setBool<&Node::setCacheAsBitmap>>("diz_display_object_set_cache_as_bitmap"),
    prim<&getBool<&Node::visible>>("diz_display_object_get_visible"),
    prim<&setBool<&Node::setVisible>>("diz_display_object_set_visible"),
    prim<&setFilters>("diz_display_object_set_filters"),
    prim<&setBool<&Node::setMouseEnabled>>("diz_display_object_set_mouse_enabled"),
    prim<&setBool<&Node::setNeedsSoftKeyboard>>("diz_display_object_set_needs_soft_keyboard"),
    prim<&getBool<&Node::needsSoftKeyboard>>("diz_display_object_get_needs_soft_keyboard"),
    prim<&setBool<&Node::setMovesForSoftKeyboard>>("diz_display_object_set_moves_for_soft_keyboard"),
    prim<&getBool<&Node::movesForSoftKeyboard>>("diz_display_object_get_moves_for_soft_keyboard"),
    prim<&requestSoftKeyboard>("diz_display_object_request_soft_keyboard"))

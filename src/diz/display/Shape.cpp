/*
 * Registers Shape with no members and builds each Shape on a new plain native display node.
 */
#include "diz/display/Shape.h"

namespace diz::display {

DZ_NO_MEMBERS(Shape)
DZ_DEFINE_CLASS(Shape, "diz.display.Shape", &DisplayObject::info, nullptr);

Shape::Shape() : DisplayObject(dz::call(diz_create_display_object), dz::String("Shape")) {}

} // namespace diz::display

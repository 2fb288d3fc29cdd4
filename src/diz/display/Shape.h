#pragma once
#include "diz/display/DisplayObject.h"

namespace diz::display {

// A plain node for vector drawing, without children and without input of its own.
class Shape : public DisplayObject {
    DZ_CLASS(Shape)
public:
    explicit Shape(dz::EmptyTag e) : DisplayObject(e) {}
    Shape();
};

} // namespace diz::display

#pragma once
#include "dizrt/Members.h"

namespace diz::geom {
class ColorTransform;
class Matrix;
class Rectangle;
} // namespace diz::geom

namespace diz::display {

// Anything that can be rendered into a bitmap surface: bitmap data and display objects.
class IBitmapDrawable {
public:
    static const dz::ClassInfo info;

    virtual ~IBitmapDrawable() = default;
    // Renders this object into the surface named by its native handle.
    virtual void dizDrawToSurface(dz::Value surface, geom::Matrix* matrix,
                                  geom::ColorTransform* colorTransform, dz::String blendMode,
                                  geom::Rectangle* clipRect, bool smoothing) = 0;
};

} // namespace diz::display

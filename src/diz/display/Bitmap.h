#pragma once
#include "diz/display/DisplayObject.h"

namespace diz::display {

class BitmapData;

// Shows one bitmap surface by drawing it into its own vector drawing as one bitmap-filled rectangle of
// the surface's size, redrawn whenever the surface or the smoothing flag is assigned.
class Bitmap : public DisplayObject {
    DZ_CLASS(Bitmap)
public:
    explicit Bitmap(dz::EmptyTag e) : DisplayObject(e) {}
    explicit Bitmap(BitmapData* bitmapData = nullptr, dz::EnumValue* pixelSnapping = nullptr,
                    bool smoothing = false);

    virtual void dizRebuid();
    virtual BitmapData* dizSetBitmapData(BitmapData* data);
    virtual bool dizSetSmoothing(bool flag);
    // Keeps a pixel-snapping value; a value of another enumeration is kept as null.
    dz::EnumValue* keepPixelSnapping(dz::EnumValue* value);

    BitmapData* bitmapData;
    dz::EnumValue* pixelSnapping;
    bool smoothing;
    Graphics* mGraphics;
};

} // namespace diz::display

#pragma once
#include "diz/display/Sprite.h"

namespace diz::display {
class Bitmap;
class BitmapData;
} // namespace diz::display

namespace com::qarlo::zeltrin {

// A sprite that shows one image of the asset manifest, smoothed, at the image's own size.
class BitmapContainer : public diz::display::Sprite {
    DZ_CLASS(BitmapContainer)
public:
    explicit BitmapContainer(dz::EmptyTag e) : Sprite(e) {}
    explicit BitmapContainer(dz::String path);

    // Drops the image's native surface, then asks for the full collections that reclaim it. The
    // container stays where it is in the display list.
    virtual void destroy();

    diz::display::BitmapData* bd;
    diz::display::Bitmap* bmp;
};

} // namespace com::qarlo::zeltrin

/*
 * Builds a display object whose only content is a drawing of its bitmap surface. The constructor
 * and both setters store a value and then call dizRebuid. dizRebuid clears the drawing and, when a
 * surface is set, fills one rectangle at the origin with the surface, sized to the surface's width
 * and height.
 */
#include "diz/display/Bitmap.h"
#include "diz/display/BitmapData.h"
#include "diz/display/Graphics.h"
#include "diz/display/PixelSnapping.h"

namespace diz::display {

DZ_MEMBERS(Bitmap){
    DZ_PROPERTY_WO(Bitmap, bitmapData, dizSetBitmapData),
    DZ_PROPERTY_WO(Bitmap, pixelSnapping, keepPixelSnapping),
    DZ_PROPERTY_WO(Bitmap, smoothing, dizSetSmoothing),
    DZ_FIELD(Bitmap, mGraphics),
    DZ_METHOD(Bitmap, dizRebuid),
    DZ_METHOD(Bitmap, dizSetBitmapData),
    DZ_METHOD(Bitmap, dizSetSmoothing),
};
DZ_DEFINE_CLASS(Bitmap, "diz.display.Bitmap", &DisplayObject::info, nullptr, BitmapData*, dz::EnumValue*,
                bool);

Bitmap::Bitmap(BitmapData* bitmapData, dz::EnumValue* pixelSnapping, bool smoothing)
    : DisplayObject(dz::call(diz_create_display_object), dz::String("Bitmap")), bitmapData(nullptr),
      pixelSnapping(nullptr), smoothing(false), mGraphics(nullptr) {
    // The surface is assigned last, so the only rebuild that draws already sees the final
    // smoothing flag; the earlier rebuild just clears.
    keepPixelSnapping(pixelSnapping);
    dizSetSmoothing(smoothing);
    dizSetBitmapData(bitmapData);
}

dz::EnumValue* Bitmap::keepPixelSnapping(dz::EnumValue* value) {
    pixelSnapping = value && value->enumeration == &PixelSnapping::info ? value : nullptr;
    // Returns the argument as given, even when a value of another enumeration was stored as null.
    return value;
}

BitmapData* Bitmap::dizSetBitmapData(BitmapData* data) {
    bitmapData = data;
    dizRebuid();
    return data;
}

bool Bitmap::dizSetSmoothing(bool flag) {
    smoothing = flag;
    dizRebuid();
    return flag;
}

void Bitmap::dizRebuid() {
    Graphics* drawing = dizGetGraphics();
    drawing->clear();
    if (!bitmapData) return;
    drawing->beginBitmapFill(bitmapData, nullptr, dz::Opt<bool>{true, false}, smoothing);
    int32_t width = bitmapData->dizGetWidth();
    int32_t height = bitmapData->dizGetHeight();
    drawing->drawRect(0, 0, width, height);
    drawing->endFill();
}

} // namespace diz::display

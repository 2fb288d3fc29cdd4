#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "diz/display/Bitmap.h"
#include "diz/display/BitmapData.h"
#include "diz/installer/Assets.h"
#include "dizrt/Collector.h"

namespace com::qarlo::zeltrin {

using diz::display::Bitmap;

DZ_MEMBERS(BitmapContainer){
    DZ_FIELD(BitmapContainer, bd),
    DZ_FIELD(BitmapContainer, bmp),
    DZ_METHOD(BitmapContainer, destroy),
};
DZ_DEFINE_CLASS(BitmapContainer, "com.qarlo.zeltrin.BitmapContainer", &Sprite::info, nullptr, dz::String);

namespace {
constexpr int collectionsPerDestroy = 5;
}

// An id the manifest does not list gives no data: the container is made all the same and draws nothing.
BitmapContainer::BitmapContainer(dz::String path)
    : bd(diz::installer::Assets::getBitmapData(path)), bmp(new Bitmap(bd)) {
    bmp->dizSetSmoothing(true);
    addChild(bmp);
}

void BitmapContainer::destroy() {
    if (bmp && bmp->bitmapData) {
        bmp->bitmapData->dispose();
        bmp = nullptr;
    }
    for (int i = 0; i < collectionsPerDestroy; ++i)
        dz::collect();
}

} // namespace com::qarlo::zeltrin

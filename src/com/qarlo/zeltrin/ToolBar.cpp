#include "com/qarlo/zeltrin/ToolBar.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"

namespace com::qarlo::zeltrin {

DZ_MEMBERS(ToolBar){
    DZ_FIELD(ToolBar, bg),
    DZ_METHOD(ToolBar, init),
    DZ_METHOD(ToolBar, setBG),
    DZ_METHOD(ToolBar, removeBG),
};
DZ_DEFINE_CLASS(ToolBar, "com.qarlo.zeltrin.ToolBar", &Sprite::info, nullptr);

ToolBar::ToolBar() : bg(nullptr) {
    init();
}

void ToolBar::init() {}

void ToolBar::setBG(dz::String path) {
    if (bg) bg->destroy();
    bg = new BitmapContainer(path);
    addChild(bg);
}

// Removing a missing background is the container's no-op; the field keeps the removed one.
void ToolBar::removeBG() {
    if (bg) bg->destroy();
    removeChild(bg);
}

} // namespace com::qarlo::zeltrin

#include "com/qarlo/zeltrin/GameScroller.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/GameEvents.h"
#include "diz/display/MovieClip.h"
#include "dizrt/ByName.h"
#include "dizrt/Thrown.h"

namespace com::qarlo::zeltrin {

using utils::Custom_Event;

DZ_MEMBERS(GameScroller){
    DZ_METHOD(GameScroller, addToolbarObjects),
    DZ_METHOD(GameScroller, reset),
};
DZ_DEFINE_CLASS(GameScroller, "com.qarlo.zeltrin.GameScroller", &ObjectsScroller::info, nullptr);

namespace {
constexpr double pageGap = 217;
constexpr double firstPageX = 131;

// A list value without a numeric "length" counts as empty.
int32_t lengthOf(const dz::Value& list) {
    dz::Value length = dz::getField(list, "length");
    return length.isInt() || length.isFloat() ? dz::toInt(length) : 0;
}

dz::Value entryAt(const dz::Value& list, int32_t index) {
    auto* array = dynamic_cast<dz::ArrayBase*>(list.object());
    return array ? array->get(index) : dz::Value();
}
} // namespace

GameScroller::GameScroller() : ObjectsScroller() {}

// An event dispatched on an icon reaches only the icon's own listeners, so the strip dispatches a new
// one with the same parameter list from itself.
dz::Value GameScroller::forwarder() {
    return dz::Value(dz::makeClosure([this](std::span<const dz::Value> args) {
        auto* params = dz::fromValue<dz::ArrayBase*>(dz::getField(dz::arg(args, 0), "params"));
        dispatchEvent(new Custom_Event(dz::String(GameEvents::ON_OBJECT_DOWN), params));
        return dz::Value();
    }));
}

void GameScroller::addToolbarObjects(dz::Value objects, int32_t numInToolbar, int32_t toolbarItemWidth,
                                     int32_t toolbarItemHspace) {
    if (!objectsContainer) dz::throwString("addToolbarObjects : the strip is not set up");
    dz::Value forward = forwarder();
    for (int32_t n = 0; n < lengthOf(objects); ++n) {
        dz::Value entry = entryAt(objects, n);
        auto* holder = new diz::display::MovieClip();
        bool lastOfPage = numInToolbar != 0 && (n + 1) % numInToolbar == 0;
        double gap = lastOfPage ? pageGap : toolbarItemHspace;
        hSpacing = gap;
        holder->dizSetX(startX);
        startX = startX + toolbarItemWidth + gap;
        holder->dizSetY(startY);
        holder->addChild(dz::fromValue<diz::display::DisplayObject*>(entry));
        objectsContainer->addChild(holder);
        dz::call(dz::getField(entry, "addEventListener"),
                 {dz::Value(dz::String(GameEvents::ON_OBJECT_DOWN)), forward});
    }
    objectsContainer->dizSetX(firstPageX);
    // The strip now shows the first page of its new items, whatever page the old ones were on.
    showEnds(objectsContainer->dizGetX() >= 0);
}

void GameScroller::reset(dz::Value objects) {
    for (int32_t n = 0; n < lengthOf(objects); ++n)
        dz::call(dz::getField(entryAt(objects, n), "reset"));
}

} // namespace com::qarlo::zeltrin

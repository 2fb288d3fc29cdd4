#pragma once
#include "com/qarlo/zeltrin/ObjectsScroller.h"

namespace com::qarlo::zeltrin {

// The game screen's toolbar strip: one icon per piece of the set, laid out in pages, whose
// "onObjectDown" events it passes on as its own.
class GameScroller : public ObjectsScroller {
    DZ_CLASS(GameScroller)
public:
    explicit GameScroller(dz::EmptyTag e) : ObjectsScroller(e) {}
    GameScroller();

    // `objects` is read through "length" and by index, and each entry is wired by name, so any list
    // of event dispatchers serves. The strip must have been set up (on the stage) first.
    virtual void addToolbarObjects(dz::Value objects, int32_t numInToolbar, int32_t toolbarItemWidth,
                                   int32_t toolbarItemHspace);
    virtual void reset(dz::Value objects);

private:
    dz::Value forwarder();
};

} // namespace com::qarlo::zeltrin

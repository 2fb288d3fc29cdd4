#pragma once
#include "com/qarlo/zeltrin/ObjectsScroller.h"

namespace diz::events {
class Event;
}

namespace com::qarlo::zeltrin {

class BitmapContainer;

// The home screen's strip of set cards: three fixed cards on one page, its arrows always hidden.
// The lower-case and numbers cards ask for a game; the locked upper-case card opens the catalogue.
class MenuScroller : public ObjectsScroller {
    DZ_CLASS(MenuScroller)
public:
    explicit MenuScroller(dz::EmptyTag e) : ObjectsScroller(e) {}
    MenuScroller();

    void addObjects(dz::Value data) override;
    void updateArrows() override;
    virtual void startGame(diz::events::Event* event);
    virtual void openCrossPromo(diz::events::Event* event);

    BitmapContainer* lowercaseButt;
    BitmapContainer* uppercaseButt;
    BitmapContainer* numbersButt;
    bool animate;
};

} // namespace com::qarlo::zeltrin

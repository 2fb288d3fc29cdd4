/*
 * Makes one tappable icon from a folder name and a config value by stacking an "on" image over an
 * "off" one. A tap sends an onObjectDown event that carries the icon and a record of where it was
 * tapped and what it stands for. It then hides the "on" image and ignores further taps until reset
 * shows it again.
 */
#include "com/qarlo/zeltrin/ScrollerObject.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/GameEvents.h"
#include "diz/events/MouseEvent.h"
#include "diz/events/TouchEvent.h"
#include "diz/media/Sound.h"
#include "diz/media/SoundChannel.h"
#include "dizrt/ByName.h"
#include "dizrt/Record.h"

namespace com::qarlo::zeltrin {

DZ_MEMBERS(ScrollerObject){
    DZ_FIELD(ScrollerObject, config),       DZ_FIELD(ScrollerObject, index),
    DZ_FIELD(ScrollerObject, added),        DZ_FIELD(ScrollerObject, rotationAmount),
    DZ_FIELD(ScrollerObject, soundChannel), DZ_FIELD(ScrollerObject, sound),
    DZ_METHOD(ScrollerObject, onDown),      DZ_METHOD(ScrollerObject, placeObject),
    DZ_METHOD(ScrollerObject, reset),
};
DZ_DEFINE_CLASS(ScrollerObject, "com.qarlo.zeltrin.ScrollerObject", &GenericObject::info, nullptr, dz::String,
                dz::Value, int32_t, int32_t);

ScrollerObject::ScrollerObject(dz::String dir, dz::Value config, int32_t index, int32_t rotationAmount)
    : GenericObject(), config(config), index(index), added(false), rotationAmount(rotationAmount),
      soundChannel(nullptr), sound(nullptr) {
    // The paths are assets/images/icons/<dir>/<name>_off.png and _on.png, with the name taken from
    // the config.
    dz::String stem = dz::String("assets/images/icons/") + dir + "/" + nameOf(config);
    objectOff = new BitmapContainer(stem + "_off.png");
    objectOn = new BitmapContainer(stem + "_on.png");
    addChild(objectOff);
    // The "on" image is added last, so it covers the "off" one while it is shown.
    addChild(objectOn);
    // The input kind follows mMultiTouch as it stands at construction.
    addEventListener(mMultiTouch ? diz::events::TouchEvent::TOUCH_BEGIN : diz::events::MouseEvent::MOUSE_DOWN,
                     handler("onDown"));
}

// The tap's fields are read by name, so a touch event and a mouse event serve alike.
void ScrollerObject::onDown(diz::events::Event* event) {
    if (added) return;
    dz::Value tap(static_cast<dz::Object*>(event));
    auto* where = new dz::Record();
    where->set("stageX", dz::getField(tap, "stageX"));
    where->set("stageY", dz::getField(tap, "stageY"));
    where->set("touchPointID", mMultiTouch ? dz::getField(tap, "touchPointID") : dz::Value(0));
    where->set("config", config);
    where->set("index", dz::Value(index));
    where->set("rotationAmount", dz::Value(rotationAmount));
    auto* params = new dz::ValueArray{dz::Value(static_cast<dz::Object*>(this)), dz::Value(where)};
    dispatchEvent(new utils::Custom_Event(dz::String(GameEvents::ON_OBJECT_DOWN), params));
    // The icon is disabled only after dispatch, so listeners still see added as false during the
    // event.
    placeObject();
}

void ScrollerObject::placeObject() {
    added = true;
    objectOn->dizSetAlpha(0);
}

void ScrollerObject::reset() {
    added = false;
    objectOn->dizSetAlpha(1);
}

} // namespace com::qarlo::zeltrin

/*
 * Runs a horizontal strip of items between a left and a right arrow. The first time it reaches the
 * stage, it builds the item container and both arrows. It then listens for taps on the arrows, by
 * touch where the platform supports touch events and by mouse otherwise. Each tap pages the
 * container by 981 pixels with an eased half-second tween. The arrows are deaf while the tween
 * runs, and when it ends they are rewired and their dimming is refreshed. Subclasses supply the
 * items through addObjects and may change the arrows' look through updateArrows.
 */
#include "com/qarlo/zeltrin/ObjectsScroller.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/Sounds.h"
#include "diz/events/MouseEvent.h"
#include "diz/events/TouchEvent.h"
#include "diz/installer/Assets.h"
#include "diz/ui/Multitouch.h"
#include "dizrt/Record.h"
#include "motion/Actuate.h"
#include "motion/Actuator.h"
#include "motion/Expo.h"

namespace com::qarlo::zeltrin {

using diz::events::Event;

DZ_MEMBERS(ObjectsScroller){
    DZ_FIELD(ObjectsScroller, startX),
    DZ_FIELD(ObjectsScroller, startY),
    DZ_FIELD(ObjectsScroller, vSpacing),
    DZ_FIELD(ObjectsScroller, hSpacing),
    DZ_FIELD(ObjectsScroller, arrowLeft),
    DZ_FIELD(ObjectsScroller, arrowRight),
    DZ_FIELD(ObjectsScroller, objectsContainer),
    DZ_FIELD(ObjectsScroller, mMultiTouch),
    DZ_FIELD(ObjectsScroller, soundChannel),
    DZ_FIELD(ObjectsScroller, sound),
    DZ_FIELD(ObjectsScroller, added),
    DZ_METHOD(ObjectsScroller, onAdded),
    DZ_METHOD(ObjectsScroller, onRemoved),
    DZ_METHOD(ObjectsScroller, init),
    DZ_METHOD(ObjectsScroller, initListeners),
    DZ_METHOD(ObjectsScroller, removeListeners),
    DZ_METHOD(ObjectsScroller, addObjects),
    DZ_METHOD(ObjectsScroller, removeObjects),
    DZ_METHOD(ObjectsScroller, scrollLeft),
    DZ_METHOD(ObjectsScroller, scrollRight),
    DZ_METHOD(ObjectsScroller, updateArrows),
    DZ_METHOD(ObjectsScroller, playButtonSound),
};
DZ_DEFINE_CLASS(ObjectsScroller, "com.qarlo.zeltrin.ObjectsScroller", &Sprite::info, nullptr);

namespace {
constexpr double pageStep = 981;
constexpr double dimmed = 0.4;
constexpr double pageSeconds = 0.5;
// How far the items' right edge must reach past the right arrow before there is a page to the right.
constexpr double rightReach = 200;

// Looks the operation up by name as a bound function value, so a listener removed later matches
// the one added earlier.
dz::Value method(ObjectsScroller* self, std::string_view name) {
    return self->getFieldByName(name);
}
} // namespace

ObjectsScroller::ObjectsScroller()
    : startX(0), startY(0), vSpacing(0), hSpacing(0), arrowLeft(nullptr), arrowRight(nullptr),
      objectsContainer(nullptr), mMultiTouch(false), soundChannel(nullptr), sound(nullptr), added(false) {
    // Both stage listeners are added at construction; onAdded checks added, so the set-up runs
    // once however often the strip is re-added.
    addEventListener(Event::ADDED_TO_STAGE, method(this, "onAdded"));
    addEventListener(Event::REMOVED_FROM_STAGE, method(this, "onRemoved"));
}

void ObjectsScroller::onAdded(Event*) {
    if (added) return;
    added = true;
    init();
}

void ObjectsScroller::onRemoved(Event*) {}

void ObjectsScroller::init() {
    dizSetName("objectScroller");
    // The container is added first, so the arrows added after it draw above the items.
    objectsContainer = new diz::display::Sprite();
    addChild(objectsContainer);
    arrowLeft = new BitmapContainer("assets/images/ui/ui_left.png");
    arrowLeft->dizSetName("arrowLeft");
    arrowLeft->dizSetMouseChildren(false);
    addChild(arrowLeft);
    // The arrows sit at x 11 and x 931, both at startY, whatever the strip's width.
    arrowLeft->dizSetX(11);
    arrowLeft->dizSetY(startY);
    arrowRight = new BitmapContainer("assets/images/ui/ui_right.png");
    arrowRight->dizSetName("arrowRight");
    arrowRight->dizSetMouseChildren(false);
    addChild(arrowRight);
    arrowRight->dizSetX(931);
    arrowRight->dizSetY(startY);
    // The input kind is fixed here, so tapType gives the same type to every later add and remove
    // of the arrow listeners.
    mMultiTouch = diz::ui::Multitouch::dizGetSupportsTouchEvents();
    initListeners();
}

dz::String ObjectsScroller::tapType() const {
    return mMultiTouch ? diz::events::TouchEvent::TOUCH_BEGIN : diz::events::MouseEvent::MOUSE_DOWN;
}

// Before the set-up there are no arrows to listen on or to dim.
void ObjectsScroller::initListeners() {
    if (!objectsContainer) return;
    arrowLeft->addEventListener(tapType(), method(this, "scrollLeft"));
    arrowRight->addEventListener(tapType(), method(this, "scrollRight"));
    // This call is virtual, so a subclass's arrow handling also runs after set-up and after each
    // finished page.
    updateArrows();
}

void ObjectsScroller::removeListeners() {
    if (!objectsContainer) return;
    // Removal uses the same tap type and a freshly looked-up handler, as initListeners did, so it
    // undoes exactly those listeners.
    if (arrowLeft->hasEventListener(tapType()))
        arrowLeft->removeEventListener(tapType(), method(this, "scrollLeft"));
    if (arrowRight->hasEventListener(tapType()))
        arrowRight->removeEventListener(tapType(), method(this, "scrollRight"));
}

void ObjectsScroller::addObjects(dz::Value) {}

void ObjectsScroller::removeObjects() {
    // Empties the container from the front one child at a time; startX is reset, but the
    // container's x stays where it was.
    if (objectsContainer)
        while (objectsContainer->dizGetNumChildren() != 0)
            objectsContainer->removeChildAt(0);
    startX = 0;
}

void ObjectsScroller::scrollLeft(Event*) {
    startX = 0;
    if (!objectsContainer) return;
    // Moves the items 981 pixels rightward only while the container's x is below the left arrow's
    // x plus the right arrow's width; for example, a container at -981 returns to 0.
    if (objectsContainer->dizGetX() < arrowLeft->dizGetX() + arrowRight->dizGetWidth()) page(pageStep);
}

void ObjectsScroller::scrollRight(Event*) {
    startX = 0;
    if (!objectsContainer) return;
    // Moves the items 981 pixels leftward only while their right edge less 200 lies past the right
    // arrow's x. A 2000-pixel strip at x 0 gives 1800 and pages to -981; a 1000-pixel strip gives
    // 800 and stays.
    if (objectsContainer->dizGetX() + (objectsContainer->dizGetWidth() - rightReach) > arrowRight->dizGetX())
        page(-pageStep);
}

void ObjectsScroller::page(double step) {
    playButtonSound();
    // The arrows go deaf first, so a tap during the tween cannot start an overlapping page; the
    // end x is the current x plus the step.
    removeListeners();
    auto* end = new dz::Record();
    end->set("x", dz::Value(objectsContainer->dizGetX() + step));
    motion::Actuate::tween(objectsContainer, pageSeconds, end)
        ->ease(motion::Expo::easeInOut)
        ->onComplete(method(this, "initListeners"), nullptr);
}

void ObjectsScroller::updateArrows() {
    // The left end counts as reached only when the container is at x 0 or more and startX is 0.
    if (objectsContainer) showEnds(objectsContainer->dizGetX() >= 0 && startX == 0);
}

void ObjectsScroller::showEnds(bool atLeftEnd) {
    if (atLeftEnd) {
        arrowLeft->dizSetAlpha(dimmed);
        arrowRight->dizSetAlpha(1);
    } else if (objectsContainer->dizGetX() + objectsContainer->dizGetWidth() - pageStep < 0) {
        arrowRight->dizSetAlpha(dimmed);
        arrowLeft->dizSetAlpha(1);
    } else {
        arrowLeft->dizSetAlpha(1);
        arrowRight->dizSetAlpha(1);
    }
}

void ObjectsScroller::playButtonSound() {
    // The sound is fetched afresh on every tap; a null sound gives a null channel through
    // playLoaded.
    sound = diz::installer::Assets::getSound("assets/sounds/buttonTap2.wav");
    soundChannel = playLoaded(sound);
}

} // namespace com::qarlo::zeltrin

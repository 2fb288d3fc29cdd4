/*
 * Builds a piece from a folder and its config's name. The _on image sits centred in a holder that
 * takes the rotation, and the holder sits in the piece. pickUp and putDown play their sounds and
 * set pickedUp and placed. An upright putDown dispatches a Custom_Event whose params hold the
 * piece itself. Leaving the stage strips the image and the holder out.
 */
#include "com/qarlo/zeltrin/DraggableObject.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/GameEvents.h"
#include "com/qarlo/zeltrin/Sounds.h"
#include "diz/events/Event.h"
#include "diz/geom/Point.h"
#include "diz/installer/Assets.h"
#include "dizrt/ByName.h"

namespace com::qarlo::zeltrin {

using diz::installer::Assets;

DZ_MEMBERS(DraggableObject){
    DZ_FIELD(DraggableObject, config),         DZ_FIELD(DraggableObject, index),
    DZ_FIELD(DraggableObject, rotationAmount), DZ_FIELD(DraggableObject, offsetX),
    DZ_FIELD(DraggableObject, offsetY),        DZ_FIELD(DraggableObject, pickedUp),
    DZ_FIELD(DraggableObject, placed),         DZ_FIELD(DraggableObject, bringToFront),
    DZ_FIELD(DraggableObject, zScale),         DZ_FIELD(DraggableObject, container),
    DZ_FIELD(DraggableObject, soundChannel),   DZ_FIELD(DraggableObject, sound),
    DZ_METHOD(DraggableObject, destroyMe),     DZ_METHOD(DraggableObject, pickUp),
    DZ_METHOD(DraggableObject, putDown),
};
DZ_DEFINE_CLASS(DraggableObject, "com.qarlo.zeltrin.DraggableObject", &GenericObject::info, nullptr,
                dz::String, dz::Value, int32_t, int32_t);

namespace {
// Where the piece's origin goes relative to the finger when it comes from the toolbar.
constexpr double toolbarGrabX = 82;
// For a finger at (300, 400), the piece's origin lands at (218, 282).
constexpr double toolbarGrabY = 118;
} // namespace

DraggableObject::DraggableObject(dz::String dir, dz::Value config, int32_t index, int32_t rotationAmount)
    : GenericObject(), config(config), index(index), rotationAmount(rotationAmount), offsetX(0), offsetY(0),
      pickedUp(false), placed(false), bringToFront(false), zScale(1), container(new diz::display::Sprite()),
      soundChannel(nullptr), sound(nullptr) {
    // For folder "fruit" and a name "pear", the image id is
    // "assets/images/objects/fruit/pear_on.png".
    objectOn =
        new BitmapContainer(dz::String("assets/images/objects/") + dir + "/" + nameOf(config) + "_on.png");
    container->addChild(objectOn);
    // Moving back half the size on each axis puts the image's centre on the holder's origin, so
    // the holder's rotation turns the image about its centre. A 100 x 60 image sits at (-50, -30).
    objectOn->dizSetX(-(objectOn->dizGetWidth() * 0.5));
    objectOn->dizSetY(-(objectOn->dizGetHeight() * 0.5));
    container->dizSetRotation(rotationAmount);
    addChild(container);
    addEventListener(diz::events::Event::REMOVED_FROM_STAGE, handler("destroyMe"));
}

// A name without a "toLowerCase" operation makes the toolbar pick-up fail with the call's error.
void DraggableObject::pickUp(diz::geom::Point* point, bool fromToolbar) {
    if (fromToolbar) {
        if (point) {
            dizSetX(point->x - toolbarGrabX);
            dizSetY(point->y - toolbarGrabY);
        }
        dz::Value name = dz::getField(config, "name");
        // The sound id follows the name lower-cased: "Pear" plays "assets/sounds/pear.wav".
        dz::String lower = dz::toText(dz::call(dz::getField(name, "toLowerCase")));
        playLoaded(Assets::getSound(dz::String("assets/sounds/") + lower + ".wav"));
    } else {
        sound = Assets::getSound("assets/sounds/pickUp.wav");
        soundChannel = playLoaded(sound);
    }
    pickedUp = true;
    // A piece on nothing has nothing to be brought in front of.
    if (diz::display::DisplayObjectContainer* parent = dizGetParent()) parent->addChild(this);
}

void DraggableObject::putDown(diz::geom::Point*) {
    sound = Assets::getSound("assets/sounds/putDown.wav");
    diz::media::SoundChannel* channel = playLoaded(sound);
    offsetX = 0;
    offsetY = 0;
    soundChannel = channel;
    placed = true;
    // Only a piece with no rotation reports. The piece travels as the event's single parameter, so
    // a listener knows which piece landed.
    if (rotationAmount == 0) {
        auto* params = new dz::ValueArray{dz::Value(static_cast<dz::Object*>(this))};
        dispatchEvent(new utils::Custom_Event(dz::String(GameEvents::CORRECT_ANSWER), params));
    }
    // Cleared after the dispatch, so a correctAnswer listener still sees pickedUp as true.
    pickedUp = false;
}

// Undoes the nesting the constructor built, innermost first.
void DraggableObject::destroyMe(diz::events::Event*) {
    container->removeChild(objectOn);
    removeChild(container);
}

} // namespace com::qarlo::zeltrin

/*
 * Fills the home screen's card strip from a fixed three-row table. Each row names the field the
 * card is stored in, its image, its display name, the handler a press runs, its resting x and its
 * slide-in delay. A press either sends a start-game event to whoever listens on the strip or opens
 * the catalogue. The arrows that the base class makes are hidden and made deaf to the mouse.
 */
#include "com/qarlo/zeltrin/MenuScroller.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/CatalogueLink.h"
#include "com/qarlo/zeltrin/GameEvents.h"
#include "com/qarlo/zeltrin/Wiring.h"
#include "diz/Lib.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"
#include "motion/Expo.h"

namespace com::qarlo::zeltrin {

DZ_MEMBERS(MenuScroller){
    DZ_FIELD(MenuScroller, lowercaseButt), DZ_FIELD(MenuScroller, uppercaseButt),
    DZ_FIELD(MenuScroller, numbersButt),   DZ_FIELD(MenuScroller, animate),
    DZ_METHOD(MenuScroller, addObjects),   DZ_METHOD(MenuScroller, updateArrows),
    DZ_METHOD(MenuScroller, startGame),    DZ_METHOD(MenuScroller, openCrossPromo),
};
DZ_DEFINE_CLASS(MenuScroller, "com.qarlo.zeltrin.MenuScroller", &ObjectsScroller::info, nullptr);

namespace {

struct Card {
    BitmapContainer* MenuScroller::*field;
    const char* image;
    const char* name;
    const char* handler;
    double x;
    double delay;
};
// Rows run left to right, 275 pixels apart; with animate set, each card arrives 0.2 seconds after
// the one before.
constexpr Card cards[] = {
    {&MenuScroller::lowercaseButt, "assets/images/cards/lowercase_lite.png", "lowercase", "startGame", 0,
     0.5},
    {&MenuScroller::uppercaseButt, "assets/images/cards/uppercase_locked.png", "uppercase", "openCrossPromo",
     275, 0.7},
    {&MenuScroller::numbersButt, "assets/images/cards/numbers_lite.png", "numbers", "startGame", 550, 0.9},
};

} // namespace

MenuScroller::MenuScroller()
    : lowercaseButt(nullptr), uppercaseButt(nullptr), numbersButt(nullptr), animate(false) {}

void MenuScroller::addObjects(dz::Value) {
    const int32_t height = diz::Lib::dizGetCurrent()->dizGetStage()->dizGetStageHeight();
    for (const Card& card : cards) {
        auto* button = new BitmapContainer(card.image);
        // The row's member pointer picks the field, so each card lands in its own field.
        this->*card.field = button;
        objectsContainer->addChild(button);
        // Centres the card vertically on the whole stage's height, not within the strip.
        button->dizSetY((height - button->dizGetHeight()) * 0.5);
        wiring::listen(button, "mouseDown", this, card.handler);
        button->dizSetName(card.name);
        if (animate) {
            // The card starts with its right edge 130 pixels left of the strip's origin, then
            // slides to its row's x over one second.
            button->dizSetX(-130 - button->dizGetWidth());
            wiring::tween(button, 1, {{"x", card.x}})->ease(motion::Expo::easeOut)->delay(card.delay);
        } else {
            button->dizSetX(card.x);
        }
    }
    // With startX at its default of 0, this places the strip 110 pixels from the left.
    objectsContainer->dizSetX(110 - startX);
}

void MenuScroller::updateArrows() {
    // The base class's initListeners calls this too, so after set-up and after each page the
    // arrows end up hidden rather than dimmed; before set-up they are null and skipped.
    for (BitmapContainer* arrow : {arrowLeft, arrowRight}) {
        if (!arrow) continue;
        arrow->dizSetVisible(false);
        arrow->dizSetMouseEnabled(false);
    }
}

void MenuScroller::startGame(diz::events::Event* event) {
    // The pressed card's own event travels as the one parameter of the start-game event.
    auto* params = new dz::ValueArray{dz::Value(static_cast<dz::Object*>(event))};
    dispatchEvent(new utils::Custom_Event(dz::String(GameEvents::START_GAME), params));
}

void MenuScroller::openCrossPromo(diz::events::Event*) {
    CatalogueLink::open();
}

} // namespace com::qarlo::zeltrin

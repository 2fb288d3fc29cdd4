/*
 * Builds and tears down the home screen on the stage root: a background, a set-card strip, info
 * and help buttons, a cross-promotion card, and a pop-up layer holding the info and help cards.
 * Setup waits for this screen's addedToStage event, then creates one Game that is kept across
 * visits. A set-card press relays START_GAME, which removes the home screen, puts the game on the
 * root and loads the chosen set. The game's END_GAME takes it off and lays out a fresh home screen
 * with new objects. The pop-up layer takes no mouse input until popUp enables it.
 */
#include "com/qarlo/zeltrin/IntroScreen.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/CatalogueLink.h"
#include "com/qarlo/zeltrin/Game.h"
#include "com/qarlo/zeltrin/GameEvents.h"
#include "com/qarlo/zeltrin/MenuScroller.h"
#include "com/qarlo/zeltrin/Wiring.h"
#include "diz/Lib.h"
#include "diz/display/Graphics.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Shape.h"
#include "diz/display/Stage.h"
#include "diz/net/URLRequest.h"
#include "dizrt/ByName.h"
#include "motion/Expo.h"

namespace com::qarlo::zeltrin {

using diz::display::Sprite;
using wiring::listen;
using wiring::tween;

// The handlers that listen names below, such as onAdded, startGame and openLink, are all listed
// here; layoutPopUpLayer and makeInfoCard, which are called directly, are not.
DZ_MEMBERS(IntroScreen){
    DZ_FIELD(IntroScreen, game),
    DZ_FIELD(IntroScreen, homeBackground),
    DZ_FIELD(IntroScreen, objectsScroller),
    DZ_FIELD(IntroScreen, infoCard),
    DZ_FIELD(IntroScreen, infoCardBG),
    DZ_FIELD(IntroScreen, helpCard),
    DZ_FIELD(IntroScreen, infoButt),
    DZ_FIELD(IntroScreen, helpButt),
    DZ_FIELD(IntroScreen, crossPromo),
    DZ_FIELD(IntroScreen, inAppMenuContainer),
    DZ_FIELD(IntroScreen, soundChannel),
    DZ_FIELD(IntroScreen, sound),
    DZ_METHOD(IntroScreen, onAdded),
    DZ_METHOD(IntroScreen, initialize),
    DZ_METHOD(IntroScreen, construct),
    DZ_METHOD(IntroScreen, layoutHomeScreen),
    DZ_METHOD(IntroScreen, removeHomeScreen),
    DZ_METHOD(IntroScreen, startGame),
    DZ_METHOD(IntroScreen, endGame),
    DZ_METHOD(IntroScreen, closeButtClick),
    DZ_METHOD(IntroScreen, popUp),
    DZ_METHOD(IntroScreen, closePopUp),
    DZ_METHOD(IntroScreen, playButtonSound),
    DZ_METHOD(IntroScreen, openLink),
    DZ_METHOD(IntroScreen, openCrossPromo),
};
DZ_DEFINE_CLASS(IntroScreen, "com.qarlo.zeltrin.IntroScreen", &Sprite::info, nullptr);

namespace {

// A single image serves every link area, and makeInfoCard resizes each copy to its area's width
// and height.
constexpr const char* CARD_IMAGE = "assets/images/cards/trans.png";

// The info card's link areas, each named with the address it opens; positions in the card.
struct LinkArea {
    const char* address;
    double width, height, x, y;
};
// Each area opens the address in its first field; the numbers that follow are width, height, x and
// y within the card.
constexpr LinkArea linkAreas[] = {
    {"http://www.qarlogames.net/", 180, 22, 113, 116},
    {"mailto:hello@qarlogames.net", 180, 22, 113, 142},
    {"http://www.iconhaus-verlinde.com/", 188, 22, 143, 224},
    {"http://www.tonwerkstatt-lindqvist.org/credits.html", 77, 22, 245, 250},
};

diz::display::Stage* stage() {
    return diz::Lib::dizGetCurrent()->dizGetStage();
}

// A set: one record per piece, whose "name" names it.
dz::ValueArray* setOf(std::initializer_list<const char*> names) {
    // New records are made on each call, so every game start gets its own set.
    auto* set = new dz::ValueArray();
    for (const char* name : names) {
        auto* entry = new dz::Record();
        entry->set("name", dz::Value(name));
        set->items.push_back(dz::Value(static_cast<dz::Object*>(entry)));
    }
    return set;
}

dz::String currentTargetName(diz::events::Event* event) {
    // With no event the name is empty, which matches neither "info" nor "help" in popUp.
    if (!event) return dz::String();
    return dz::toText(dz::getField(event->dizGetCurrentTarget(), "name"));
}

} // namespace

IntroScreen::IntroScreen()
    : game(nullptr), homeBackground(nullptr), objectsScroller(nullptr), infoCard(nullptr),
      infoCardBG(nullptr), helpCard(nullptr), infoButt(nullptr), helpButt(nullptr), crossPromo(nullptr),
      inAppMenuContainer(nullptr), soundChannel(nullptr), sound(nullptr) {
    // Building waits until the screen is added, since layoutHomeScreen reads the stage's size.
    listen(this, "addedToStage", this, "onAdded");
}

void IntroScreen::onAdded(diz::events::Event*) {
    initialize();
}

void IntroScreen::initialize() {
    construct();
}

void IntroScreen::construct() {
    // Only one Game is made for the screen's lifetime. startGame adds it to the root on each
    // visit, and endGame only removes it.
    game = new Game();
    listen(game, GameEvents::END_GAME, this, "endGame");
    layoutHomeScreen({true, true}, {true, 1});
}

void IntroScreen::layoutHomeScreen(dz::Opt<bool> animateArg, dz::Opt<int32_t> posArg) {
    bool animate = animateArg.or_(false);
    int32_t pos = posArg.or_(1);
    diz::display::MovieClip* root = diz::Lib::dizGetCurrent();
    const int32_t width = stage()->dizGetStageWidth();
    const int32_t height = stage()->dizGetStageHeight();

    homeBackground = new BitmapContainer("assets/images/backgrounds/introBG.jpg");
    root->addChild(homeBackground);

    objectsScroller = new MenuScroller();
    objectsScroller->animate = animate;
    // Pages are 981 wide, so page 1 starts at 0 and page 3 at 1962.
    objectsScroller->startX = (pos - 1) * 981.0;
    objectsScroller->startY = height * 0.5 - 42;
    root->addChild(objectsScroller);
    objectsScroller->updateArrows();
    objectsScroller->addObjects(dz::Value(static_cast<dz::Object*>(new dz::ValueArray())));
    listen(objectsScroller, GameEvents::START_GAME, this, "startGame");

    infoButt = new BitmapContainer("assets/images/ui/ui_info.png");
    infoButt->dizSetName("info");
    listen(infoButt, "mouseDown", this, "popUp");
    root->addChild(infoButt);
    infoButt->dizSetX(11);
    infoButt->dizSetY(15);

    helpButt = new BitmapContainer("assets/images/ui/ui_help.png");
    helpButt->dizSetName("help");
    listen(helpButt, "mouseDown", this, "popUp");
    root->addChild(helpButt);
    helpButt->dizSetX(931);
    helpButt->dizSetY(15);

    crossPromo = new BitmapContainer("assets/images/cards/crossPromo_lite.png");
    root->addChild(crossPromo);
    crossPromo->dizSetX((width - crossPromo->dizGetWidth()) * 0.5);
    listen(crossPromo, "mouseDown", this, "openCrossPromo");
    crossPromo->dizSetName("crossPromo");
    // The card rests with its bottom on the stage edge. Example: a stage 768 high and a card 100
    // high give a rest of 668; when animated, it starts at 998 and slides up after 1.4 s.
    const double promoRest = height - crossPromo->dizGetHeight();
    if (animate) {
        crossPromo->dizSetY(height + 230);
        tween(crossPromo, 1.4, {{"y", promoRest}})->ease(motion::Expo::easeOut)->delay(1.4);
    } else {
        crossPromo->dizSetY(promoRest);
    }

    // The pop-up layer is added last, so it lies above every other home-screen part.
    layoutPopUpLayer(width, height);
    root->addChild(inAppMenuContainer);
}

// The closed pop-up layer: blanker, info card and help card, the cards parked above the stage.
void IntroScreen::layoutPopUpLayer(int32_t width, int32_t height) {
    inAppMenuContainer = new Sprite();
    // The layer starts closed, taking no mouse input, so presses reach the buttons beneath it.
    inAppMenuContainer->dizSetMouseChildren(false);
    inAppMenuContainer->dizSetMouseEnabled(false);

    Sprite* blanker = wiring::makeBlanker(width, height);
    // A press on the blanker closes whichever card is open.
    listen(blanker, "mouseDown", this, "closeButtClick");
    inAppMenuContainer->addChild(blanker);

    infoCard = makeInfoCard();
    inAppMenuContainer->addChild(infoCard);
    infoCard->dizSetX((width - infoCard->dizGetWidth()) * 0.5);
    // The card is parked 20 above the stage top: a card 300 high sits at -320. popUp slides it to
    // the middle, and closePopUp slides it back here.
    infoCard->dizSetY(-20 - infoCard->dizGetHeight());

    helpCard = new BitmapContainer("assets/images/cards/help.png");
    listen(helpCard, "mouseDown", this, "closeButtClick");
    inAppMenuContainer->addChild(helpCard);
    helpCard->dizSetX((width - helpCard->dizGetWidth()) * 0.5);
    helpCard->dizSetY(-20 - helpCard->dizGetHeight());
}

Sprite* IntroScreen::makeInfoCard() {
    auto* card = new Sprite();
    // The areas are made and sized first, then added after the background so they lie above it.
    // Being siblings of the background and not its children, a press on one opens its link without
    // reaching the background's close handler.
    BitmapContainer* areas[std::size(linkAreas)];
    for (size_t i = 0; i < std::size(linkAreas); ++i) {
        areas[i] = new BitmapContainer(CARD_IMAGE);
        listen(areas[i], "mouseDown", this, "openLink");
        areas[i]->dizSetName(linkAreas[i].address);
        areas[i]->dizSetWidth(linkAreas[i].width);
        areas[i]->dizSetHeight(linkAreas[i].height);
    }
    infoCardBG = new BitmapContainer("assets/images/cards/info.png");
    listen(infoCardBG, "mouseDown", this, "closeButtClick");
    card->addChild(infoCardBG);
    for (BitmapContainer* area : areas)
        card->addChild(area);
    for (size_t i = 0; i < std::size(linkAreas); ++i) {
        areas[i]->dizSetX(linkAreas[i].x);
        areas[i]->dizSetY(linkAreas[i].y);
    }
    return card;
}

void IntroScreen::removeHomeScreen() {
    // Only the background is destroyed; the other parts are just removed, and the next
    // layoutHomeScreen makes new ones.
    homeBackground->destroy();
    diz::display::MovieClip* root = diz::Lib::dizGetCurrent();
    for (diz::display::DisplayObject* part : std::initializer_list<diz::display::DisplayObject*>{
             homeBackground, objectsScroller, infoButt, helpButt, crossPromo, inAppMenuContainer})
        root->removeChild(part);
}

void IntroScreen::startGame(diz::events::Event* event) {
    auto* chosen = dynamic_cast<utils::Custom_Event*>(event);
    // Parameter 0 is the card's own mouseDown event, and the name of its currentTarget picks the
    // set.
    dz::Value press = chosen && chosen->params ? chosen->params->get(0) : dz::Value();
    playButtonSound();
    removeHomeScreen();
    diz::Lib::dizGetCurrent()->addChild(game);
    dz::ValueArray* lowercase = setOf({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
    dz::ValueArray* numbers = setOf({"1", "2", "3", "4", "5", "6", "7", "8"});
    // A name other than "lowercase" or "numbers" leaves the game on the root with no set loaded.
    dz::String card = dz::toText(dz::getField(dz::getField(press, "currentTarget"), "name"));
    // The card name doubles as the image directory. Letters get 7 icons per strip page, 55 wide
    // with 63 between; numbers get 5 per page, 112 wide with 51 between.
    if (card == std::string_view("lowercase"))
        game->addObjects(lowercase, card, 7, 55, 63);
    else if (card == std::string_view("numbers"))
        game->addObjects(numbers, card, 5, 112, 51);
    game->pos = 1;
}

void IntroScreen::endGame(diz::events::Event* event) {
    auto* ended = dynamic_cast<utils::Custom_Event*>(event);
    // The page to show comes back as the END_GAME parameter, and the home screen is laid out again
    // without animation.
    dz::Value pos = ended && ended->params ? ended->params->get(0) : dz::Value();
    diz::Lib::dizGetCurrent()->removeChild(game);
    layoutHomeScreen({true, false}, dz::fromValue<dz::Opt<int32_t>>(pos));
}

void IntroScreen::closeButtClick(diz::events::Event* event) {
    closePopUp(event);
}

void IntroScreen::popUp(diz::events::Event* event) {
    playButtonSound();
    inAppMenuContainer->dizSetMouseChildren(true);
    inAppMenuContainer->dizSetMouseEnabled(true);
    // The blanker fades in whichever button called, but only "info" and "help" also bring a card
    // down.
    tween(inAppMenuContainer->getChildByName("blankerContainer"), 0.5, {{"alpha", 1}});
    dz::String name = currentTargetName(event);
    Sprite* card = nullptr;
    if (name == std::string_view("info"))
        card = infoCard;
    else if (name == std::string_view("help"))
        card = helpCard;
    if (!card) return;
    // The card is centred vertically: a stage 768 high and a card 300 high give y 234.
    const double middle = (stage()->dizGetStageHeight() - card->dizGetHeight()) * 0.5;
    tween(card, 1, {{"y", middle}})->ease(motion::Expo::easeOut)->delay(0.25);
}

void IntroScreen::closePopUp(diz::events::Event*) {
    playButtonSound();
    inAppMenuContainer->dizSetMouseChildren(false);
    inAppMenuContainer->dizSetMouseEnabled(false);
    // Both cards go back up, whichever was open. The blanker's fade runs from 0.75 s to 1.25 s,
    // ending as the cards' 0.25 s delay and 1 s slide end.
    for (Sprite* card : {infoCard, static_cast<Sprite*>(helpCard)})
        tween(card, 1, {{"y", -20 - card->dizGetHeight()}})->ease(motion::Expo::easeOut)->delay(0.25);
    tween(inAppMenuContainer->getChildByName("blankerContainer"), 0.5, {{"alpha", 0}})->delay(0.75);
}

void IntroScreen::playButtonSound() {
    wiring::playSound("assets/sounds/buttonTap.wav", sound, soundChannel);
}

void IntroScreen::openLink(diz::events::Event* event) {
    // The pressed area's name is the address it opens.
    diz::Lib::getURL(new diz::net::URLRequest(currentTargetName(event)), dz::String());
}

void IntroScreen::openCrossPromo(diz::events::Event*) {
    CatalogueLink::open();
}

} // namespace com::qarlo::zeltrin

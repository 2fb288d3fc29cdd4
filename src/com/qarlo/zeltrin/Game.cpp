/*
 * Runs the game screen. Each arrival on the stage leads to initialize, which lets go of any
 * earlier build and makes fresh toolbars, a scroller and lists. It picks touch or mouse event
 * names, wires the board and the stage, and lays out the background, toolbars, buttons and a
 * loading overlay through construct. addObjects then fills the board from one shuffled ordering of
 * a set, and the toolbar from every entry. Outline placements raise score through updateScore, and
 * six clears the round.
 */
#include "com/qarlo/zeltrin/Game.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/DraggableObject.h"
#include "com/qarlo/zeltrin/GameEvents.h"
#include "com/qarlo/zeltrin/GameObject.h"
#include "com/qarlo/zeltrin/GameScroller.h"
#include "com/qarlo/zeltrin/ScrollerObject.h"
#include "com/qarlo/zeltrin/ToolBar.h"
#include "com/qarlo/zeltrin/Wiring.h"
#include "diz/Lib.h"
#include "diz/display/Graphics.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Shape.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"
#include "diz/geom/Point.h"
#include "diz/ui/Multitouch.h"
#include "diz/ui/MultitouchInputMode.h"
#include "dizrt/ByName.h"
#include "dizrt/Function.h"
#include <cmath>
#include <cstdlib>

namespace com::qarlo::zeltrin {

using diz::display::Sprite;
using wiring::listen;

DZ_MEMBERS(Game){
    DZ_FIELD(Game, pos),
    DZ_FIELD(Game, bg),
    DZ_FIELD(Game, data),
    DZ_FIELD(Game, dir),
    DZ_FIELD(Game, numInToolbar),
    DZ_FIELD(Game, toolbarItemWidth),
    DZ_FIELD(Game, toolbarItemHspace),
    DZ_FIELD(Game, mMultiTouch),
    DZ_FIELD(Game, topToolbar),
    DZ_FIELD(Game, objectsScroller),
    DZ_FIELD(Game, gameObjectsContainer),
    DZ_FIELD(Game, icons),
    DZ_FIELD(Game, iconIndexes),
    DZ_FIELD(Game, gameObjects),
    DZ_FIELD(Game, objectIndexes),
    DZ_FIELD(Game, bottomToolbar),
    DZ_FIELD(Game, backButt),
    DZ_FIELD(Game, resetButt),
    DZ_FIELD(Game, reloadButt),
    DZ_FIELD(Game, score),
    DZ_FIELD(Game, touchHash),
    DZ_FIELD(Game, soundChannel),
    DZ_FIELD(Game, sound),
    DZ_FIELD(Game, inAppMenuContainer),
    DZ_FIELD(Game, loading),
    DZ_METHOD(Game, onAdded),
    DZ_METHOD(Game, initialize),
    DZ_METHOD(Game, construct),
    DZ_METHOD(Game, addObjects),
    DZ_METHOD(Game, exitGame),
    DZ_METHOD(Game, resetGame),
    DZ_METHOD(Game, shuffleGame),
    DZ_METHOD(Game, updateScore),
    DZ_METHOD(Game, updateUI),
    DZ_METHOD(Game, randomNumber),
    DZ_METHOD(Game, createDraggableObject),
    DZ_METHOD(Game, placeObject),
    DZ_METHOD(Game, scaleAroundPoint),
    DZ_METHOD(Game, getHighestStageObject),
    DZ_METHOD(Game, onObjectDown),
    DZ_METHOD(Game, onDown),
    DZ_METHOD(Game, onMove),
    DZ_METHOD(Game, onUp),
    DZ_METHOD(Game, popUp),
    DZ_METHOD(Game, closePopUp),
    DZ_METHOD(Game, removePopUp),
    DZ_METHOD(Game, playButtonSound),
    DZ_STATIC_OP(Game, main),
};
DZ_DEFINE_CLASS(Game, "com.qarlo.zeltrin.Game", &Sprite::info, nullptr);

namespace {

diz::display::Stage* stage() {
    return diz::Lib::dizGetCurrent()->dizGetStage();
}

// A fraction from 0 (included) to 1 (excluded) from the standard random source.
double randomFraction() {
    // The divisor is a double one past RAND_MAX, so even RAND_MAX gives a value below 1, and the
    // addition cannot overflow an int.
    return std::rand() / (RAND_MAX + 1.0);
}

// Both ends are included: range(1, 6) holds the six values 1 to 6. A from above to gives an empty
// list.
dz::IntArray* range(int32_t from, int32_t to) {
    auto* list = new dz::IntArray();
    for (int32_t i = from; i <= to; ++i)
        list->items.push_back(i);
    return list;
}

} // namespace

Game::Game()
    : pos(0), bg(nullptr), data(nullptr), numInToolbar(0), toolbarItemWidth(0), toolbarItemHspace(0),
      mMultiTouch(false), topToolbar(nullptr), objectsScroller(nullptr), gameObjectsContainer(nullptr),
      icons(nullptr), iconIndexes(nullptr), gameObjects(nullptr), objectIndexes(nullptr),
      bottomToolbar(nullptr), backButt(nullptr), resetButt(nullptr), reloadButt(nullptr), score(0),
      touchHash(nullptr), soundChannel(nullptr), sound(nullptr), inAppMenuContainer(nullptr),
      loading(nullptr) {
    // Every arrival on the stage, including a later re-adding, runs onAdded and so a full new
    // set-up.
    listen(this, "addedToStage", this, "onAdded");
    // Off the stage the drag handlers find nothing to drag, and the stage would keep a screen that its
    // owner drops alive for good, so the set-up's stage listeners go when the screen leaves.
    addEventListener(diz::events::Event::REMOVED_FROM_STAGE,
                     dz::Value(dz::makeClosure([this](std::span<const dz::Value>) {
                         // Removes only the stage's move and up listeners. The addedToStage
                         // listener stays, so a return to the stage rebuilds the screen.
                         listenForDrags(false);
                         return dz::Value();
                     })));
}

void Game::main() {
    diz::Lib::dizGetCurrent()->addChild(new Game());
}

void Game::onAdded(diz::events::Event*) {
    initialize();
}

void Game::initialize() {
    // Must come before mMultiTouch is reassigned below, because releasing uses it to name the
    // listeners it removes.
    releasePreviousSetUp();
    score = 0;
    data = new dz::ValueArray();
    topToolbar = new ToolBar();
    bottomToolbar = new ToolBar();
    objectsScroller = new GameScroller();
    objectsScroller->startX = 0;
    objectsScroller->hSpacing = 59;
    objectsScroller->startY = 16;
    icons = new IconList();
    iconIndexes = new IndexLists();
    objectIndexes = new IndexLists();
    gameObjects = new OutlineList();
    gameObjectsContainer = new Sprite();
    mMultiTouch = diz::ui::Multitouch::dizGetSupportsTouchEvents();
    // On touch devices the input mode is set to touch points, and every board and stage listener
    // below uses the touch event names.
    if (mMultiTouch) diz::ui::Multitouch::dizSetInputMode(diz::ui::MultitouchInputMode::TOUCH_POINT);
    // The down listener sits on the board only, while move and up come from the whole stage, so a
    // drag is still followed once it leaves the board.
    listen(gameObjectsContainer, mMultiTouch ? "touchBegin" : "mouseDown", this, "onDown");
    listenForDrags(true);
    construct();
}

// Only the newest build shows and takes input, so the previous one is let go entirely: its parts
// leave the screen and its stage listeners go.
void Game::releasePreviousSetUp() {
    // Only construct sets bg, so a non-null bg marks an earlier build. The first set-up has
    // nothing to release.
    if (!bg) return;
    // Removes the stage listeners under the event names the previous build chose, because
    // mMultiTouch still holds its old value here.
    listenForDrags(false);
    while (dizGetNumChildren() > 0)
        removeChildAt(0);
}

void Game::listenForDrags(bool add) {
    // listen and unlisten share one signature, so a single pointer serves both directions and the
    // event names cannot drift apart.
    auto* wire = add ? &wiring::listen : &wiring::unlisten;
    diz::display::Stage* target = stage();
    wire(target, mMultiTouch ? "touchMove" : "mouseMove", this, "onMove");
    wire(target, mMultiTouch ? "touchEnd" : "mouseUp", this, "onUp");
}

void Game::construct() {
    const int32_t width = stage()->dizGetStageWidth();
    const int32_t height = stage()->dizGetStageHeight();

    bg = new BitmapContainer("assets/images/backgrounds/gameBG.jpg");
    addChild(bg);
    topToolbar->setBG("assets/images/ui/ui_topToolbarBG.png");
    addChild(topToolbar);
    listen(objectsScroller, GameEvents::ON_OBJECT_DOWN, this, "onObjectDown");
    topToolbar->addChild(objectsScroller);
    bottomToolbar->setBG("assets/images/ui/score_0_6.png");
    addChild(bottomToolbar);
    // The toolbar sits flush with the stage's bottom edge: a 768 px stage and a 100 px toolbar
    // give y 668.
    bottomToolbar->dizSetY(height - bottomToolbar->dizGetHeight());

    struct Button {
        BitmapContainer* Game::*field;
        const char* image;
        const char* handler;
        double x;
    };
    // Each row names the Game field that keeps the button, its image, the handler its mouseDown
    // calls, and its x. All three buttons sit at y 26.
    static constexpr Button buttons[] = {
        {&Game::backButt, "assets/images/ui/ui_exit.png", "exitGame", 11},
        {&Game::resetButt, "assets/images/ui/ui_reset.png", "resetGame", 842},
        {&Game::reloadButt, "assets/images/ui/ui_shuffle.png", "popUp", 955},
    };
    for (const Button& button : buttons) {
        auto* made = new BitmapContainer(button.image);
        // Storing through the member pointer fills backButt, resetButt and reloadButt, which
        // updateUI re-adds later.
        this->*button.field = made;
        listen(made, "mouseDown", this, button.handler);
        bottomToolbar->addChild(made);
        made->dizSetX(button.x);
        made->dizSetY(26);
    }

    inAppMenuContainer = new Sprite();
    // With mouse input off for the overlay and its children, it takes no clicks. construct builds
    // it but does not add it to the screen.
    inAppMenuContainer->dizSetMouseChildren(false);
    inAppMenuContainer->dizSetMouseEnabled(false);
    inAppMenuContainer->addChild(wiring::makeBlanker(width, height));
    loading = new BitmapContainer("assets/images/ui/loading.png");
    inAppMenuContainer->addChild(loading);
    // The image is centred: a 1024 px stage and a 200 px image give x 412.
    loading->dizSetX((width - loading->dizGetWidth()) * 0.5);
    loading->dizSetY((height - loading->dizGetHeight()) * 0.5);

    touchHash = new TouchTable();
}

// Each pick takes the element nearest to (length - 1) * r, so the ends are half as likely.
dz::IntArray* Game::shuffled(dz::IntArray* list) {
    auto* result = new dz::IntArray();
    while (list->length() > 0) {
        // Example with three values left: r 0.2 gives floor(0.9) = 0, and r 0.5 gives floor(1.5) =
        // 1. Each pick is erased, so the caller's list ends up empty.
        auto at = static_cast<int32_t>(std::floor((list->length() - 1) * randomFraction() + 0.5));
        result->items.push_back(list->items[at]);
        list->items.erase(list->items.begin() + at);
    }
    return result;
}

int32_t Game::randomNumber(dz::Opt<int32_t> min, dz::Opt<int32_t> max) {
    const int32_t low = min.or_(0), high = max.or_(1);
    // Both bounds are included: (0, 5) gives floor(6r), which runs from 0 to 5. With neither bound
    // given, the result is 0 or 1.
    return low + static_cast<int32_t>(std::floor((high - low + 1) * randomFraction()));
}

void Game::addObjects(dz::ArrayBase* set, dz::String folder, int32_t perPage, int32_t itemWidth,
                      int32_t itemGap) {
    data = set;
    dir = folder;
    numInToolbar = perPage;
    toolbarItemWidth = itemWidth;
    toolbarItemHspace = itemGap;
    const int32_t n = dz::toInt(dz::getField(dz::Value(static_cast<dz::Object*>(set)), "length"));
    for (int32_t k = 0; k < n; ++k) {
        // Every entry gets its own shuffle of 1 to 6 and its own shuffle of every set index, but
        // only the chosen row is read below.
        iconIndexes->items.push_back(shuffled(range(1, 6)));
        objectIndexes->items.push_back(shuffled(range(0, n - 1)));
    }
    const int32_t chosen = randomNumber({true, 0}, {true, n - 1});
    // This is six, since each icon row is a shuffle of 1 to 6. The board takes the first six of
    // the chosen ordering, so the set needs at least six entries.
    const int32_t boardSize = iconIndexes->items[chosen]->length();
    for (int32_t j = 0; j < boardSize; ++j) {
        dz::Value entry = set->get(objectIndexes->items[chosen]->items[j]);
        gameObjects->items.push_back(new GameObject(dir, entry, j, 0));
    }
    for (int32_t k = 0; k < n; ++k)
        icons->items.push_back(new ScrollerObject(dir, set->get(k), k, 0));
    objectsScroller->addToolbarObjects(icons, numInToolbar, toolbarItemWidth, toolbarItemHspace);

    double x = 0, y = 10;
    for (size_t i = 1; i <= gameObjects->size(); ++i) {
        GameObject* outline = gameObjects->items[i - 1];
        listen(outline, GameEvents::PLACED_OBJECT, this, "updateScore");
        // The fourth outline starts a second row at x 0, one outline height plus 20 px lower. With
        // 150 px outlines, the first row sits at x 0, 224 and 448, and the last outline does not
        // advance x.
        if (i == 4) {
            x = 0;
            y += outline->dizGetHeight() + 20;
        }
        outline->dizSetX(x);
        outline->dizSetY(y);
        gameObjectsContainer->addChild(outline);
        if (i < gameObjects->size()) x += outline->dizGetWidth() + 74;
    }
    addChild(gameObjectsContainer);
    gameObjectsContainer->dizSetX(84);
    gameObjectsContainer->dizSetY(119);
}

void Game::updateScore(diz::events::Event*) {
    score += 1;
    playSound("assets/sounds/reward1.wav");
    // Six placements fill the board: the round closes, every piece is removed, and the scroller is
    // refilled with the same icons.
    if (score == 6) {
        playSound("assets/sounds/applause.wav");
        removeEveryPiece();
        objectsScroller->reset(icons);
    }
    showScore();
    updateUI();
}

void Game::showScore() {
    bottomToolbar->removeBG();
    // A score of 3 shows "assets/images/ui/score_3_6.png".
    bottomToolbar->setBG(dz::String("assets/images/ui/score_") + dz::String::fromInt(score) + "_6.png");
}

void Game::updateUI() {
    // Re-adding moves each button to the top of the toolbar's children, above any child the
    // toolbar gained after it.
    for (BitmapContainer* button : {backButt, resetButt, reloadButt})
        bottomToolbar->addChild(button);
}

void Game::resetGame(diz::events::Event*) {
    playSound("assets/sounds/swoosh.wav");
    score = 0;
    for (GameObject* outline : gameObjects->items)
        outline->removeObject();
    objectsScroller->reset(icons);
    removeEveryPiece();
    showScore();
    updateUI();
}

// Leaving the game ends every drag: the pieces stay behind on the board, but no touch moves or drops
// them any more.
void Game::exitGame(diz::events::Event*) {
    playSound("assets/sounds/buttonTap.wav");
    touchHash->items.clear();
    auto* params = new dz::ValueArray{dz::Value(pos)};
    dispatchEvent(new utils::Custom_Event(dz::String(GameEvents::END_GAME), params));
}

void Game::playButtonSound() {
    playSound("assets/sounds/buttonTap.wav");
}

void Game::playSound(std::string_view id) {
    wiring::playSound(id, sound, soundChannel);
}

void Game::scaleAroundPoint(DraggableObject*, diz::geom::Point*, double) {}

} // namespace com::qarlo::zeltrin

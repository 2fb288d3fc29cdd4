// The shuffle button's overlay: the board and the icons are rebuilt behind it.
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/Game.h"
#include "com/qarlo/zeltrin/GameObject.h"
#include "com/qarlo/zeltrin/GameScroller.h"
#include "com/qarlo/zeltrin/ScrollerObject.h"
#include "com/qarlo/zeltrin/ToolBar.h"
#include "com/qarlo/zeltrin/Wiring.h"

namespace com::qarlo::zeltrin {

// The layer goes on top and becomes clickable, and its blanker fades in over half a second.
// shuffleGame runs only when that fade ends, so the board is rebuilt out of sight.
void Game::popUp(diz::events::Event*) {
    addChild(inAppMenuContainer);
    inAppMenuContainer->dizSetMouseChildren(true);
    inAppMenuContainer->dizSetMouseEnabled(true);
    wiring::tween(inAppMenuContainer->getChildByName("blankerContainer"), 0.5, {{"alpha", 1}})
        ->onComplete(wiring::method(this, "shuffleGame"), nullptr);
}

void Game::shuffleGame() {
    score = 0;
    objectsScroller->removeObjects();
    showScore();
    updateUI();
    // Every child of the board is removed, outlines and pieces alike, before held touches are
    // dropped, so a finger still down cannot move or drop a removed piece.
    while (gameObjectsContainer->dizGetNumChildren() > 0)
        gameObjectsContainer->removeChildAt(0);
    forgetTouchesOffBoard();
    removeChild(gameObjectsContainer);
    // The four lists are emptied in place, and addObjects then fills them again from the saved
    // set, directory and toolbar sizes.
    icons->splice(0, icons->length());
    iconIndexes->splice(0, iconIndexes->length());
    gameObjects->splice(0, gameObjects->length());
    objectIndexes->splice(0, objectIndexes->length());
    addObjects(data, dir, numInToolbar, toolbarItemWidth, toolbarItemHspace);
    closePopUp();
}

void Game::closePopUp() {
    playSound("assets/sounds/swoosh.wav");
    // Input is cut at once while the blanker fades. removePopUp takes the layer off only after the
    // fade ends.
    inAppMenuContainer->dizSetMouseChildren(false);
    inAppMenuContainer->dizSetMouseEnabled(false);
    wiring::tween(inAppMenuContainer->getChildByName("blankerContainer"), 0.3, {{"alpha", 0}})
        ->onComplete(wiring::method(this, "removePopUp"), nullptr);
}

void Game::removePopUp() {
    removeChild(inAppMenuContainer);
}

} // namespace com::qarlo::zeltrin

// Dragging pieces with one or several fingers, and the test that places a dropped piece.
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/DraggableObject.h"
#include "com/qarlo/zeltrin/Game.h"
#include "com/qarlo/zeltrin/GameEvents.h"
#include "com/qarlo/zeltrin/GameObject.h"
#include "com/qarlo/zeltrin/ScrollerObject.h"
#include "com/qarlo/zeltrin/ToolBar.h"
#include "com/qarlo/zeltrin/Wiring.h"
#include "diz/Lib.h"
#include "diz/display/Bitmap.h"
#include "diz/display/BitmapData.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"
#include "diz/geom/Point.h"
#include "dizrt/ByName.h"
#include <cmath>

namespace com::qarlo::zeltrin {

using diz::geom::Point;

namespace {

dz::String nameOf(const dz::Value& entry) {
    return dz::toText(dz::getField(entry, "name"));
}

double number(dz::Object* record, std::string_view field) {
    return dz::toFloat(record->getFieldByName(field));
}

Point* stagePoint(dz::Object* event) {
    return new Point(number(event, "stageX"), number(event, "stageY"));
}

// Transparent pixels are stored either as clear black or as clear white.
bool opaqueAt(BitmapContainer* image, Point* point) {
    diz::display::Bitmap* bitmap = image ? image->bmp : nullptr;
    if (!bitmap || !bitmap->bitmapData) return false;
    Point* local = bitmap->globalToLocal(point);
    const auto x = static_cast<int32_t>(std::floor(local->x + 0.5));
    const auto y = static_cast<int32_t>(std::floor(local->y + 0.5));
    const int32_t pixel = bitmap->bitmapData->getPixel32(x, y);
    return pixel != 0x00FFFFFF && pixel != 0;
}

} // namespace

int32_t Game::touchKey(dz::Object* event) {
    return mMultiTouch ? dz::toInt(event->getFieldByName("touchPointID")) : 0;
}

void Game::onObjectDown(diz::events::Event* event) {
    auto* relayed = dynamic_cast<utils::Custom_Event*>(event);
    if (!relayed || !relayed->params) return;
    auto* icon = dynamic_cast<ScrollerObject*>(relayed->params->get(0).object());
    dz::Object* record = relayed->params->get(1).object();
    if (!icon || !record) return;
    const int32_t key = touchKey(record);
    DraggableObject* piece =
        createDraggableObject(stagePoint(record), record->getFieldByName("config"),
                              dz::fromValue<dz::Opt<int32_t>>(record->getFieldByName("index")),
                              dz::fromValue<dz::Opt<int32_t>>(record->getFieldByName("rotationAmount")));
    wiring::listen(piece, GameEvents::CORRECT_ANSWER, this, "placeObject");
    hold(key, piece);
}

// A touch that begins again before its end was heard lets go of its earlier piece, which would
// otherwise stay marked as held with no finger to drop it.
void Game::hold(int32_t key, DraggableObject* piece) {
    if (DraggableObject** earlier = touchHash->find(key); earlier && *earlier && *earlier != piece)
        (*earlier)->pickedUp = false;
    touchHash->set(key, piece);
}

DraggableObject* Game::createDraggableObject(Point* point, dz::Value config, dz::Opt<int32_t> index,
                                             dz::Opt<int32_t> rotationAmount) {
    auto* piece = new DraggableObject(dir, config, index.or_(0), rotationAmount.or_(0));
    gameObjectsContainer->addChildAt(piece, 0);
    Point* local = globalToLocal(point);
    piece->pickUp(local, true);
    piece->offsetX = local->x - piece->dizGetX();
    piece->offsetY = local->y - piece->dizGetY();
    return piece;
}

void Game::onDown(dz::Object* event) {
    Point* point = stagePoint(event);
    const int32_t key = touchKey(event);
    Point* local = globalToLocal(point);
    DraggableObject* piece = getHighestStageObject(point);
    if (!piece || piece->pickedUp) return;
    piece->offsetX = local->x - piece->dizGetX();
    piece->offsetY = local->y - piece->dizGetY();
    piece->pickUp(local, false);
    hold(key, piece);
}

DraggableObject* Game::getHighestStageObject(Point* point) {
    for (int32_t i = gameObjectsContainer->dizGetNumChildren() - 1; i >= 0; --i) {
        auto* piece = dynamic_cast<DraggableObject*>(gameObjectsContainer->getChildAt(i));
        if (piece && piece->hitTestPoint(point->x, point->y, false) && opaqueAt(piece->objectOn, point))
            return piece;
    }
    return nullptr;
}

void Game::onMove(dz::Object* event) {
    const int32_t key = touchKey(event);
    if (DraggableObject** held = touchHash->find(key)) {
        Point* local = globalToLocal(stagePoint(event));
        (*held)->dizSetX(local->x - (*held)->offsetX);
        (*held)->dizSetY(local->y - (*held)->offsetY);
        return;
    }
    auto* record = new dz::Record();
    record->set("touchPointID", dz::Value(key));
    record->set("stageX", event->getFieldByName("stageX"));
    record->set("stageY", event->getFieldByName("stageY"));
    onDown(record);
}

void Game::onUp(dz::Object* event) {
    const int32_t key = touchKey(event);
    DraggableObject** held = touchHash->find(key);
    if (!held) return;
    DraggableObject* piece = *held;
    if (!piece) {
        touchHash->remove(key);
        return;
    }
    // The piece's y is in the board's frame and the bar's in the screen's, as the line always was.
    const double line = topToolbar->dizGetY() + topToolbar->dizGetHeight() - piece->dizGetHeight() * 0.5;
    if (piece->dizGetY() < line || !centreOnStage(piece)) {
        const dz::String name = nameOf(piece->config);
        for (ScrollerObject* icon : icons->items)
            if (nameOf(icon->config) == name && icon->index == piece->index) icon->reset();
        gameObjectsContainer->removeChild(piece);
    } else {
        piece->putDown(stagePoint(event));
    }
    touchHash->remove(key);
}

// A piece let go with its centre beyond the stage goes back to the strip, as one over the top bar does:
// lying there, the part of it still showing would cover the buttons along the edges.
bool Game::centreOnStage(DraggableObject* piece) {
    diz::display::Stage* stage = diz::Lib::dizGetCurrent()->dizGetStage();
    if (!stage) return true;
    Point* centre = gameObjectsContainer->localToGlobal(new Point(piece->dizGetX(), piece->dizGetY()));
    return centre->x >= 0 && centre->x < stage->dizGetStageWidth() && centre->y >= 0 &&
           centre->y < stage->dizGetStageHeight();
}

void Game::placeObject(diz::events::Event* event) {
    auto* answer = dynamic_cast<utils::Custom_Event*>(event);
    auto* piece =
        answer && answer->params ? dynamic_cast<DraggableObject*>(answer->params->get(0).object()) : nullptr;
    if (!piece) return;
    const dz::String name = nameOf(piece->config);
    for (GameObject* outline : gameObjects->items) {
        if (!(nameOf(outline->config) == name)) continue;
        // A filled outline takes no further piece, so the score stops at the size of the board.
        if (outline->objectOn && outline->objectOn->dizGetAlpha() > 0) continue;
        Point corner(piece->dizGetX() - piece->dizGetWidth() * 0.5,
                     piece->dizGetY() - piece->dizGetHeight() * 0.5);
        Point outlineCorner(outline->dizGetX(), outline->dizGetY());
        if (!(Point::distance(&corner, &outlineCorner) < 20)) continue;
        for (ScrollerObject* icon : icons->items)
            if (nameOf(icon->config) == name) icon->placeObject();
        outline->placeObject();
        removePiecesNamed(name);
    }
}

void Game::removePiecesNamed(const dz::String& name) {
    for (int32_t i = gameObjectsContainer->dizGetNumChildren() - 1; i >= 0; --i) {
        auto* piece = dynamic_cast<DraggableObject*>(gameObjectsContainer->getChildAt(i));
        if (piece && nameOf(piece->config) == name) gameObjectsContainer->removeChild(piece);
    }
    forgetTouchesOffBoard();
}

void Game::removeEveryPiece() {
    for (int32_t i = gameObjectsContainer->dizGetNumChildren() - 1; i >= 0; --i)
        if (auto* piece = dynamic_cast<DraggableObject*>(gameObjectsContainer->getChildAt(i)))
            gameObjectsContainer->removeChild(piece);
    forgetTouchesOffBoard();
}

// A touch whose piece has left the board has nothing left to drag: its later moves and its end
// must not move, sound or place a piece that no one sees.
void Game::forgetTouchesOffBoard() {
    for (auto it = touchHash->items.begin(); it != touchHash->items.end();) {
        if (it->second && it->second->dizGetParent() == gameObjectsContainer)
            ++it;
        else
            it = touchHash->items.erase(it);
    }
}

} // namespace com::qarlo::zeltrin

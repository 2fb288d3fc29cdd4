/*
 * Declares the game screen and its list and touch-table types. initialize runs on each arrival on
 * the stage and builds everything afresh, and addObjects then fills the board and the toolbar. The
 * input, score and pop-up handlers share the lists, the touch table, the score and the sound
 * fields.
 */
#pragma once
#include "diz/display/Sprite.h"
#include "dizrt/Map.h"

namespace diz::events {
class Event;
}
namespace diz::geom {
class Point;
}
namespace diz::media {
class Sound;
class SoundChannel;
} // namespace diz::media

namespace com::qarlo::zeltrin {

class BitmapContainer;
class DraggableObject;
class GameObject;
class GameScroller;
class ScrollerObject;
class ToolBar;

// The game screen: a board of six outlines, the toolbar strip of piece icons, the score picture and
// the exit, reset and shuffle buttons. Every time it reaches the stage it sets itself up anew,
// releasing what the previous set-up built.
class Game : public diz::display::Sprite {
    DZ_CLASS(Game)
public:
    using IconList = dz::Array<ScrollerObject*>;
    using OutlineList = dz::Array<GameObject*>;
    using IndexLists = dz::Array<dz::IntArray*>;
    using TouchTable = dz::IntMap<DraggableObject*>;

    explicit Game(dz::EmptyTag e) : Sprite(e) {}
    Game();

    virtual void onAdded(diz::events::Event* event);
    virtual void initialize();
    virtual void construct();
    virtual void addObjects(dz::ArrayBase* data, dz::String dir, int32_t numInToolbar,
                            int32_t toolbarItemWidth, int32_t toolbarItemHspace);
    virtual void exitGame(diz::events::Event* event);
    virtual void resetGame(diz::events::Event* event);
    virtual void shuffleGame();
    virtual void updateScore(diz::events::Event* event);
    virtual void updateUI();
    virtual int32_t randomNumber(dz::Opt<int32_t> min, dz::Opt<int32_t> max);
    virtual DraggableObject* createDraggableObject(diz::geom::Point* point, dz::Value config,
                                                   dz::Opt<int32_t> index, dz::Opt<int32_t> rotationAmount);
    virtual void placeObject(diz::events::Event* event);
    virtual void scaleAroundPoint(DraggableObject* piece, diz::geom::Point* point, double scale);
    virtual DraggableObject* getHighestStageObject(diz::geom::Point* point);
    virtual void onObjectDown(diz::events::Event* event);
    virtual void onDown(dz::Object* event);
    virtual void onMove(dz::Object* event);
    virtual void onUp(dz::Object* event);
    virtual void popUp(diz::events::Event* event);
    virtual void closePopUp();
    virtual void removePopUp();
    virtual void playButtonSound();

    static void main();

    // Sent as the only value of the end-game event.
    int32_t pos;
    // Non-null once construct has run. releasePreviousSetUp reads it to tell a rebuild from the
    // first set-up.
    BitmapContainer* bg;
    dz::ArrayBase* data;
    dz::String dir;
    int32_t numInToolbar;
    int32_t toolbarItemWidth;
    int32_t toolbarItemHspace;
    // Set in initialize from touch support. It picks touch or mouse event names for the board and
    // stage listeners, and its old value names what a rebuild removes.
    bool mMultiTouch;
    ToolBar* topToolbar;
    GameScroller* objectsScroller;
    diz::display::Sprite* gameObjectsContainer;
    IconList* icons;
    // Holds one shuffle of 1 to 6 per set entry. The chosen row's length sizes the board.
    IndexLists* iconIndexes;
    OutlineList* gameObjects;
    // Holds one shuffle of every set index per set entry. The board takes its entries from the
    // chosen row.
    IndexLists* objectIndexes;
    ToolBar* bottomToolbar;
    BitmapContainer* backButt;
    BitmapContainer* resetButt;
    BitmapContainer* reloadButt;
    // Runs from 0 to 6: each placement adds one and reset sets it to 0. The value names the score
    // picture.
    int32_t score;
    TouchTable* touchHash;
    diz::media::SoundChannel* soundChannel;
    diz::media::Sound* sound;
    // A full-stage blanker with the centred loading image, ignoring mouse input.
    diz::display::Sprite* inAppMenuContainer;
    BitmapContainer* loading;

private:
    void releasePreviousSetUp();
    void listenForDrags(bool add);
    void playSound(std::string_view id);
    void showScore();
    void removeEveryPiece();
    void removePiecesNamed(const dz::String& name);
    void forgetTouchesOffBoard();
    void hold(int32_t key, DraggableObject* piece);
    bool centreOnStage(DraggableObject* piece);
    int32_t touchKey(dz::Object* event);
    dz::IntArray* shuffled(dz::IntArray* list);
};

} // namespace com::qarlo::zeltrin

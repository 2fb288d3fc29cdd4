#include "GameTesting.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/DraggableObject.h"
#include "com/qarlo/zeltrin/Game.h"
#include "com/qarlo/zeltrin/GameObject.h"
#include "com/qarlo/zeltrin/GameScroller.h"
#include "com/qarlo/zeltrin/ScrollerObject.h"
#include "diz/geom/Point.h"
#include "diz/utils/WeakRef.h"
#include "support/Collection.h"
#include <map>
#include <string>
#include <vector>

using namespace game_testing;
using com::qarlo::zeltrin::DraggableObject;
using com::qarlo::zeltrin::Game;
using com::qarlo::zeltrin::GameObject;
using com::qarlo::zeltrin::ScrollerObject;
using diz::geom::Point;
using diz::utils::WeakRef;

namespace {

constexpr int32_t finger = 1;
constexpr int outlinesPerGame = 6;
constexpr double stripShowsFrom = 100, stripShowsTo = 931; // icons between the arrows are on the page

// Games played to the end on screens that their owner drops afterwards, as a host that makes a new
// screen for every game does, with the engine's weak references to what each game made. The games run
// on registered threads, so nothing of them stays behind on the test's own stack.
struct FinishedGames : GameStage {
    dz::Array<WeakRef*>* refs = new dz::Array<WeakRef*>();
    dz::Root keepRefs{dz::Value(refs)};
    std::vector<const char*> kinds; // of each reference

    void watch(const char* kind, dz::Object* object) {
        refs->items.push_back(new WeakRef(dz::Value(object)));
        kinds.push_back(kind);
    }

    static Point* centreOf(diz::display::DisplayObject* object) {
        return object->localToGlobal(new Point(object->dizGetWidth() * 0.5, object->dizGetHeight() * 0.5));
    }
    void touch(int32_t type, Point* at) {
        send({{"type", type},
              {"x", at->x},
              {"y", at->y},
              {"value", finger},
              {"id", objectAt(at->x, at->y)},
              {"flags", 0}});
    }
    void tap(Point* at) {
        touch(15, at);
        touch(17, at);
    }
    void press(diz::display::DisplayObject* button) {
        Point* at = centreOf(button);
        dz::Value mouse = harness("harness_mouse", 4);
        dz::call(mouse, {stage->dizHandle, 0, at->x, at->y});
        dz::call(mouse, {stage->dizHandle, 2, at->x, at->y});
    }

    static ScrollerObject* iconOf(Game* game, GameObject* outline) {
        auto name = [](const dz::Value& entry) { return dz::toText(dz::getField(entry, "name")); };
        for (ScrollerObject* icon : game->icons->items)
            if (name(icon->config) == name(outline->config)) return icon;
        return nullptr;
    }
    // Pages the strip until the icon shows between the arrows.
    Point* showIcon(Game* game, ScrollerObject* icon) {
        for (int turns = 0; turns < 3; ++turns) {
            Point* at = centreOf(icon);
            if (at->x > stripShowsFrom && at->x < stripShowsTo) return at;
            auto* strip = game->objectsScroller;
            tap(centreOf(at->x < stripShowsFrom ? strip->arrowLeft : strip->arrowRight));
            frameAfter(0.3);
            frameAfter(0.3);
        }
        return centreOf(icon);
    }
    // Takes the outline's piece from its icon with one finger and drops it onto the outline.
    void place(Game* game, GameObject* outline) {
        touch(15, showIcon(game, iconOf(game, outline)));
        auto* board = game->gameObjectsContainer;
        auto* piece = dynamic_cast<DraggableObject*>(board->getChildAt(board->dizGetNumChildren() - 1));
        ASSERT_NE(piece, nullptr);
        watch("piece", piece);
        // A held piece follows the finger in the screen's frame, though it lies on the board.
        Point* drop =
            game->localToGlobal(new Point(outline->dizGetX() + piece->dizGetWidth() * 0.5 + piece->offsetX,
                                          outline->dizGetY() + piece->dizGetHeight() * 0.5 + piece->offsetY));
        touch(16, drop);
        touch(17, drop);
    }
    void playOneGame() {
        auto* game = new Game();
        root->addChild(game);
        auto* set = new dz::ValueArray();
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})
            set->items.push_back(dz::Value(static_cast<dz::Object*>(entry(dz::Value(name)))));
        game->addObjects(set, dz::String("lowercase"), 7, 55, 63);
        watch("screen", game);
        for (GameObject* outline : game->gameObjects->items) {
            watch("outline", outline);
            place(game, outline);
        }
        EXPECT_EQ(game->score, 6);
        press(game->backButt);
        root->removeChild(game);
        frameAfter(0.1);
    }

    // How many of each kind of watched object are still alive.
    std::map<std::string, int> stillAlive() {
        std::map<std::string, int> alive;
        support::onRegisteredThread([&] {
            for (size_t i = 0; i < kinds.size(); ++i)
                if (!refs->items[i]->get().isNull()) ++alive[kinds[i]];
        });
        return alive;
    }
};

// The collector cannot tell a stale word from a pointer, so now and then one finished screen stays,
// with what it holds. A screen kept by the program itself keeps every game, so a few is the bound.
TEST_F(FinishedGames, LetGoOfTheirScreensOutlinesAndPieces) {
    constexpr int games = 8, mayLinger = 2;
    for (int game = 0; game < games; ++game)
        support::onRegisteredThread([&] { playOneGame(); });
    ASSERT_EQ(kinds.size(), size_t(games) * (1 + 2 * outlinesPerGame));
    support::collectionsUntil([&] { return stillAlive().empty(); });
    std::map<std::string, int> alive = stillAlive();
    EXPECT_LE(alive["screen"], mayLinger);
    EXPECT_LE(alive["outline"], mayLinger * outlinesPerGame);
    EXPECT_LE(alive["piece"], mayLinger * outlinesPerGame);
}

} // namespace

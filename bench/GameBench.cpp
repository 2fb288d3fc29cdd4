// The game screen's two costs that a player feels: one step of a dragged piece (a touch-move record
// through the stage to the screen, which moves the held piece), and the set-up of a lower-case game
// when a set card is chosen, with the release of the previous game's parts. Beside the drag stands the
// same record from a finger that holds nothing, which searches the board for a piece to pick up.
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/DraggableObject.h"
#include "com/qarlo/zeltrin/Game.h"
#include "diz/geom/Point.h"
#include "dizrt/Collector.h"
#include "dizrt/Record.h"
#include "dizrt/native.h"
#include "support/ProgramStage.h"
#include <benchmark/benchmark.h>
#include <bit>

namespace {

using com::qarlo::zeltrin::Game;

dz::ValueArray* lowercase() {
    auto* set = new dz::ValueArray();
    for (char name = 'a'; name <= 'l'; ++name) {
        auto* entry = new dz::Record();
        entry->set("name", dz::Value(dz::String(std::string(1, name))));
        set->push(dz::Value(static_cast<dz::Object*>(entry)));
    }
    return set;
}

Game* laidOutGame() {
    support::programStage();
    auto* game = new Game();
    diz::Lib::dizGetCurrent()->addChild(game);
    game->addObjects(lowercase(), "lowercase", 7, 55, 63);
    return game;
}

dz::Record* touchMove(int32_t touch, int32_t over) {
    auto* record = new dz::Record();
    record->set("type", 16);
    record->set("x", 500.0);
    record->set("y", 400.0);
    record->set("id", over);
    record->set("value", touch);
    return record;
}

void drag(benchmark::State& state, bool holding) {
    Game* game = laidOutGame();
    if (holding) {
        auto* piece =
            game->createDraggableObject(new diz::geom::Point(300, 300), lowercase()->get(0), {}, {});
        game->touchHash->set(3, piece);
    }
    dz::Record* record = touchMove(3, game->bg->dizID);
    diz::display::Stage* stage = support::programStage();
    for (auto _ : state) {
        record->set("x", 400.0 + static_cast<double>(state.iterations() % 100));
        stage->dizProcessStageEvent(record);
    }
    diz::Lib::dizGetCurrent()->removeChild(game);
}

void dragAHeldPiece(benchmark::State& state) {
    drag(state, true);
}
void moveWithoutAPiece(benchmark::State& state) {
    drag(state, false);
}

// Leaving and choosing again, within one callback from native code as a press is, so the collections
// that the destroyed pictures ask for are folded as in a run.
void chooseASet(benchmark::State& state) {
    Game* game = laidOutGame();
    diz::display::MovieClip* root = diz::Lib::dizGetCurrent();
    dz::Value again(dz::makeClosure([game, root](std::span<const dz::Value>) {
        root->removeChild(game);
        root->addChild(game);
        game->addObjects(lowercase(), "lowercase", 7, 55, 63);
        return dz::Value();
    }));
    dz::Root keep(again);
    for (auto _ : state)
        dz_call(std::bit_cast<dz_value>(again), nullptr, 0);
    root->removeChild(game);
}

} // namespace

BENCHMARK(dragAHeldPiece);
BENCHMARK(moveWithoutAPiece);
BENCHMARK(chooseASet)->Unit(benchmark::kMillisecond);

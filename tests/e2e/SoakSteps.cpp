/*
 * Makes random but repeatable input steps for a soak run from the latest SceneView and TouchModel.
 * next either puts a new touch down or acts on one already down, aiming at a wanted count that
 * drifts now and then. begin, move and end build the Action and its script line and keep down_
 * matching what was sent, so every move and end names a key that is down. The point choosers lean
 * toward what the scene shows: set cards off the game screen, and icons, pieces, outlines and
 * buttons on it, with a held piece steered toward its outline. Coordinates are rounded to two
 * decimals and, except for points beyond the stage, clamped to it.
 */
#include "SoakSteps.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace soak {

namespace {

// Points are clamped to 0 to width-1 and 0 to height-1; key 0 is the mouse.
constexpr double stageWidth = 1024, stageHeight = 768;
constexpr int keys = 6; // the mouse and five fingers

// Script coordinates carry two decimals, so the action holds exactly what the program reads.
double twoDecimals(double v) {
    // For example 0.125 becomes round(12.5) / 100 = 0.13.
    return std::round(v * 100) / 100;
}

// The script line of a touch action; the mouse has its own words.
std::string lineFor(Action::Kind kind, Key key, double x, double y) {
    // Both arrays are indexed by the Kind's value, which this code takes to be 0, 1 and 2 for
    // begin, move and end.
    static const char* const mouse[] = {"down", "move", "up"};
    static const char* const touch[] = {"begin", "move", "end"};
    const auto i = static_cast<size_t>(kind);
    // snprintf truncates at 96 bytes rather than overrunning.
    char line[96];
    if (key == 0)
        std::snprintf(line, sizeof line, "mouse %s %.2f %.2f", mouse[i], x, y);
    else
        std::snprintf(line, sizeof line, "touch %s %d %.2f %.2f", touch[i], key, x, y);
    return line;
}

// Matches by the end of the image path, so a name matches in any folder.
bool shows(const Target& target, const std::string& end) {
    return target.image.size() >= end.size() &&
           target.image.compare(target.image.size() - end.size(), end.size(), end) == 0;
}

// The game's buttons and arrows, with how often a press goes to each: leaving the game is rare.
struct Button {
    const char* image;
    double weight;
};
// The weights are relative: with every button shown, each arrow gets 2 of 5.3 and exit 0.3 of 5.3.
constexpr Button gameButtons[] = {{"ui_left.png", 2},
                                  {"ui_right.png", 2},
                                  {"ui_reset.png", 0.5},
                                  {"ui_shuffle.png", 0.5},
                                  {"ui_exit.png", 0.3}};
constexpr const char* setCards[] = {"lowercase_lite.png", "numbers_lite.png"};

// The piece lies where a drop would fill its outline.
bool onItsOutline(const GameView& game, int id) {
    const Part* piece = game.piece(id);
    const Outline* outline = piece ? game.outline(piece->name) : nullptr;
    // Compares the piece's position less half its size with the outline's position, both in parent
    // frames. A piece at (130, 90) sized 60 by 40 against an outline at (100, 72) is 2 away and
    // counts. An id of no piece gives false.
    return outline && !outline->filled &&
           std::hypot(piece->x - piece->width * 0.5 - outline->x,
                      piece->y - piece->height * 0.5 - outline->y) < 20;
}

} // namespace

Step StepMaker::next(const SceneView& scene, const TouchModel& model) {
    // How many touches to keep down changes now and then, so that runs have quiet spells with one
    // primary touch (the buttons answer only that) as well as crowded ones.
    if (chance(0.05)) wanted_ = std::uniform_int_distribution<size_t>(0, keys)(random_);
    Step step;
    const size_t live = down_.size();
    // A touch begins when fewer than wanted are down, sometimes when exactly enough are down and a
    // slot is free, and always when none is down. A wanted count of 0 therefore still brings
    // touches.
    if (live < wanted_ || (live == wanted_ && live < keys && chance(0.2)) || live == 0) {
        std::vector<Key> free;
        for (Key key = 1; key < keys; ++key)
            if (!down_.count(key)) free.push_back(key);
        // Every way into this branch has fewer than six keys down, so when free is empty the mouse
        // is up and pick never gets an empty list.
        Key key = (!down_.count(0) && (free.empty() || chance(0.15))) ? 0 : pick(free);
        step = begin(key, beginPoint(scene));
    } else {
        std::vector<Key> keysDown;
        for (const auto& [key, at] : down_)
            keysDown.push_back(key);
        Key key = pick(keysDown);
        // A key whose held piece already lies on its empty outline ends 60% of the time, dropping
        // it there; any other key ends 20% of the time.
        double ending = onItsOutline(scene.game, model.held(key)) ? 0.6 : 0.2;
        // Surplus touches always end, bringing the count back toward wanted.
        step = live > wanted_ || chance(ending) ? end(key) : move(key, movePoint(key, scene, model));
    }
    step.wait = waitTime();
    return step;
}

Step StepMaker::begin(Key key, Point at) {
    Step step;
    step.action = {Action::Kind::Begin, key, at.x, at.y, at.x, at.y};
    // A finger that goes down while nothing else is down is marked primary; the mouse never is.
    step.line = lineFor(Action::Kind::Begin, key, at.x, at.y) + (key != 0 && down_.empty() ? " primary" : "");
    // down_ is updated only after the line is built, so down_.empty() above sees the state before
    // this touch.
    down_[key] = at;
    return step;
}

Step StepMaker::move(Key key, Point to) {
    // at() throws for a key that is not down; next only moves keys taken from down_.
    Point from = down_.at(key);
    Step step;
    // The action carries both the old and the new point, but the script line gives only the new
    // one.
    step.action = {Action::Kind::Move, key, from.x, from.y, to.x, to.y};
    step.line = lineFor(Action::Kind::Move, key, to.x, to.y);
    down_[key] = to;
    return step;
}

Step StepMaker::end(Key key) {
    Point at = down_.at(key);
    Step step;
    step.action = {Action::Kind::End, key, at.x, at.y, at.x, at.y};
    step.line = lineFor(Action::Kind::End, key, at.x, at.y);
    down_.erase(key);
    return step;
}

StepMaker::Point StepMaker::beginPoint(const SceneView& scene) {
    const GameView& game = scene.game;
    if (!game.shown) {
        std::vector<const Target*> cards;
        for (const Target& target : scene.targets)
            for (const char* card : setCards)
                if (shows(target, card)) cards.push_back(&target);
        // Off the game screen a shown set card is pressed 60% of the time, some shown picture 75%
        // of the rest, and otherwise any point.
        if (!cards.empty() && chance(0.6)) return around(pick(cards)->box, 0.6);
        if (!scene.targets.empty() && chance(0.75)) return around(pick(scene.targets).box, 0.8);
        return anywhere();
    }
    double r = std::uniform_real_distribution<>(0, 1)(random_);
    std::vector<const Icon*> icons;
    // Grey icons and icons partly past the left or right edge are skipped.
    for (const Icon& icon : game.icons)
        if (!icon.grey && icon.box.x >= 0 && icon.box.x + icon.box.width <= stageWidth)
            icons.push_back(&icon);
    // Only a primary touch presses a button: the first one down goes to a button more often.
    if (down_.empty()) r = r < 0.35 ? 0.75 : r;
    // An empty choice passes r on to the next band: r of 0.3 with no icons presses a piece
    // instead.
    if (r < 0.4 && !icons.empty()) return around(pick(icons)->box, 0.5);
    if (r < 0.65 && !game.pieces.empty()) return around(pick(game.pieces).box, 0.4);
    if (r < 0.7 && !game.outlines.empty()) return around(pick(game.outlines).box, 0.8);
    if (r < 0.8) {
        std::vector<const Target*> buttons;
        std::vector<double> weights;
        for (const Target& target : scene.targets)
            for (const Button& button : gameButtons)
                if (shows(target, button.image)) {
                    buttons.push_back(&target);
                    weights.push_back(button.weight);
                }
        if (!buttons.empty())
            return around(
                buttons[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)]->box,
                0.6);
    }
    return anywhere();
}

StepMaker::Point StepMaker::movePoint(Key key, const SceneView& scene, const TouchModel& model) {
    const GameView& game = scene.game;
    Point from = down_.at(key);
    const Part* piece = game.shown ? game.piece(model.held(key)) : nullptr;
    double r = std::uniform_real_distribution<>(0, 1)(random_);
    if (piece) {
        const Outline* outline = game.outline(piece->name);
        // Half the time a held piece is steered to fill its empty outline by moving the finger by
        // the gap. From (200, 300), with the piece at (130, 90), sized 60 by 40, and the outline
        // at (100, 72), the finger goes to (200, 302), plus jitter.
        if (r < 0.5 && outline && !outline->filled) {
            double spread = chance(0.7) ? 8 : 40;
            std::uniform_real_distribution<> jitter(-spread, spread);
            return {
                twoDecimals(std::clamp(from.x + outline->x + piece->width * 0.5 - piece->x + jitter(random_),
                                       0.0, stageWidth - 1)),
                twoDecimals(std::clamp(from.y + outline->y + piece->height * 0.5 - piece->y + jitter(random_),
                                       0.0, stageHeight - 1))};
        }
        // Otherwise 15% of the time it goes anywhere above the toolbar's bottom, with a floor of 1
        // so the range is never empty.
        if (r < 0.65)
            return {
                twoDecimals(std::uniform_real_distribution<>(0, stageWidth - 1)(random_)),
                twoDecimals(std::uniform_real_distribution<>(0, std::max(1.0, game.toolbarBottom))(random_))};
        // 7% of the time the piece is carried off the stage.
        if (r < 0.72) return beyondTheStage();
    } else if (game.shown && r < 0.4 && !game.pieces.empty()) {
        return around(pick(game.pieces).box, 0.4);
    }
    // The rest is split between a point anywhere and a drag of up to 150 each way from where the
    // touch is.
    if (chance(0.5)) return anywhere();
    std::uniform_real_distribution<> drag(-150, 150);
    return {twoDecimals(std::clamp(from.x + drag(random_), 0.0, stageWidth - 1)),
            twoDecimals(std::clamp(from.y + drag(random_), 0.0, stageHeight - 1))};
}

StepMaker::Point StepMaker::anywhere() {
    return {twoDecimals(std::uniform_real_distribution<>(0, stageWidth - 1)(random_)),
            twoDecimals(std::uniform_real_distribution<>(0, stageHeight - 1)(random_))};
}

// A point past an edge or a corner of the stage, where a finger carries a piece off the screen.
StepMaker::Point StepMaker::beyondTheStage() {
    std::uniform_int_distribution<> side(-1, 1);
    int across = 0, down = 0;
    // Redraws until at least one direction is nonzero, so the point is never inside the stage.
    while (across == 0 && down == 0) {
        across = side(random_);
        down = side(random_);
    }
    std::uniform_real_distribution<> past(1, 200);
    Point at = anywhere();
    // Only the nonzero axes are pushed 1 to 200 past the edge; the other keeps its random place on
    // the stage.
    if (across) at.x = across < 0 ? -past(random_) : stageWidth + past(random_);
    if (down) at.y = down < 0 ? -past(random_) : stageHeight + past(random_);
    return {twoDecimals(at.x), twoDecimals(at.y)};
}

// A point within the middle part of the box (spread 1: anywhere in it), kept on the stage.
StepMaker::Point StepMaker::around(const Box& box, double spread) {
    std::uniform_real_distribution<> unit(-0.5, 0.5);
    // With spread 0.4, a box 100 wide keeps x within 20 of the centre.
    double x = box.centreX() + unit(random_) * spread * box.width;
    double y = box.centreY() + unit(random_) * spread * box.height;
    return {twoDecimals(std::clamp(x, 0.0, stageWidth - 1)),
            twoDecimals(std::clamp(y, 0.0, stageHeight - 1))};
}

int StepMaker::waitTime() {
    double r = std::uniform_real_distribution<>(0, 1)(random_);
    // 75% short waits of 0 to 100 ms, 20% waits of 200 to 700 ms, and 5% a 1500 ms pause.
    if (r < 0.75) return std::uniform_int_distribution<>(0, 100)(random_);
    if (r < 0.95) return std::uniform_int_distribution<>(200, 700)(random_);
    return 1500;
}

} // namespace soak

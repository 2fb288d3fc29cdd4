#include "Board.h"
#include "Shot.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using e2e::Board;
using e2e::Box;
using e2e::Player;
using e2e::Shown;
using Sounds = std::vector<std::string>;

// A player of one set: finds its pieces on the screen and drags them with fingers.
struct SetPlayer {
    Player& player;
    std::string set;

    Board board() { return Board(player.scene(), set); }

    void choose() {
        Player::Scene home = player.scene();
        player.tap(home.one(set));
    }

    // The icon of that piece, paging the strip until the icon is on the page shown.
    Shown icon(const std::string& name) {
        for (int turns = 0; turns < 3; ++turns) {
            Board now = board();
            const Shown* found = now.icon(name);
            if (!found) break;
            if (found->box.x >= 100 && found->box.x + found->box.width <= 931) return *found;
            Player::Scene scene = player.scene();
            player.tap(scene.one(found->box.x < 100 ? "arrowLeft" : "arrowRight"));
            player.wait(600);
        }
        ADD_FAILURE() << "icon " << name << " not shown";
        return {};
    }

    // Takes the piece of an icon with a finger; the finger stays at the icon's centre.
    Shown take(int finger, const std::string& name, bool primary = false) {
        Shown from = icon(name);
        player.touch("begin", finger, from.box.centreX(), from.box.centreY(), primary);
        return from;
    }

    // Moves a finger that holds a piece, which it grabbed at (fingerX, fingerY), so that the piece's
    // top-left corner comes (dx, dy) from the given corner; then lifts it.
    void drop(int finger, double fingerX, double fingerY, const Shown& piece, const Box& corner, double dx,
              double dy = 0) {
        double x = fingerX + corner.x + dx - piece.box.x, y = fingerY + corner.y + dy - piece.box.y;
        player.touch("move", finger, x, y);
        player.touch("end", finger, x, y);
    }

    // Takes a piece from its icon and drops it with its corner (dx, 0) from its outline.
    void place(int finger, const std::string& name, double dx = 0) {
        Shown from = take(finger, name);
        Board now = board();
        if (!now.piece(name) || !now.outline(name)) {
            ADD_FAILURE() << "no piece or outline " << name;
            return;
        }
        drop(finger, from.box.centreX(), from.box.centreY(), *now.piece(name), now.outline(name)->box, dx);
    }

    void press(const std::string& image) { player.press(player.scene().image(image)); }
};

// The sounds since the player's mark, less the page turns of the strip, which depend on the board.
Sounds played(Player& player) {
    Sounds sounds = player.soundsSince();
    std::erase(sounds, "buttonTap2.wav");
    return sounds;
}

// Whether the screenshot shows that picture's marker where the picture's box starts.
bool shows(const e2e::Shot& shot, const Box& box, const std::string& image) {
    e2e::Mark mark = e2e::markOf(image);
    return shot.at(box.x + mark.x, box.y + mark.y) == mark.argb;
}

std::vector<std::string> namesOf(const std::vector<Shown>& list) {
    std::vector<std::string> names;
    for (const Shown& item : list)
        names.push_back(item.name);
    return names;
}

void expectBoardLayout(const Board& board, const std::vector<std::string>& set) {
    ASSERT_EQ(board.outlines.size(), 6u);
    std::set<std::string> distinct;
    for (size_t i = 0; i < board.outlines.size(); ++i) {
        const Shown& outline = board.outlines[i];
        distinct.insert(outline.name);
        EXPECT_NE(std::find(set.begin(), set.end(), outline.name), set.end());
        EXPECT_EQ(outline.box.x, 84 + 310 * (i % 3)) << outline.name;
        EXPECT_EQ(outline.box.y, i < 3 ? 129 : 385) << outline.name;
        EXPECT_EQ(outline.alpha, 0) << outline.name;
    }
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_EQ(namesOf(board.icons), set);
    EXPECT_TRUE(board.pieces.empty());
    EXPECT_EQ(board.score, "assets/images/ui/score_0_6.png");
}

const std::vector<std::string> lowercase = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
const std::vector<std::string> numbers = {"1", "2", "3", "4", "5", "6", "7", "8"};

TEST(Game, PiecesAreTakenDraggedDroppedAndPlacedWithOneAndTwoFingers) {
    Player player;
    SetPlayer game{player, "lowercase"};
    player.wait(3000);
    player.mark();
    game.choose();
    Board start = game.board();
    expectBoardLayout(start, lowercase);
    EXPECT_EQ(start.icon("a")->box.x, 131);
    EXPECT_EQ(start.icon("a")->box.y, 16);
    EXPECT_EQ(start.icon("b")->box.x, 131 + 118);
    EXPECT_EQ(played(player), Sounds{"buttonTap.wav"});
    const std::string first = start.outlines[0].name, second = start.outlines[1].name;
    const Box firstOutline = start.outlines[0].box;

    // A piece from its icon: centre 2 right of and 1 below the finger, its own sound, the icon greys.
    player.mark();
    Shown icon = game.take(1, first);
    Board held = game.board();
    ASSERT_NE(held.piece(first), nullptr);
    EXPECT_EQ(held.piece(first)->box.centreX(), icon.box.centreX() + 2);
    EXPECT_EQ(held.piece(first)->box.centreY(), icon.box.centreY() + 1);
    EXPECT_EQ(held.icon(first)->alpha, 0);
    EXPECT_EQ(played(player), Sounds{first + ".wav"});

    // Exactly 20 pixels from its outline the piece does not fit: it stays where it was dropped.
    player.mark();
    game.drop(1, icon.box.centreX(), icon.box.centreY(), *held.piece(first), firstOutline, 20);
    Board missed = game.board();
    ASSERT_NE(missed.piece(first), nullptr);
    EXPECT_EQ(missed.piece(first)->box.x, firstOutline.x + 20);
    EXPECT_EQ(missed.filled(), 0);
    EXPECT_EQ(missed.score, "assets/images/ui/score_0_6.png");
    EXPECT_EQ(played(player), Sounds{"putDown.wav"});

    // A touch on a clear corner of its picture does not pick it up; one on the picture does, and a
    // second finger cannot take it from the first.
    const Box lying = missed.piece(first)->box;
    player.mark();
    player.touch("begin", 2, lying.x + 2, lying.y + 2);
    player.touch("move", 2, lying.x + 2, lying.y + 300);
    player.touch("end", 2, lying.x + 2, lying.y + 300);
    EXPECT_TRUE(played(player).empty());
    EXPECT_EQ(game.board().piece(first)->box.y, lying.y);
    player.touch("begin", 3, lying.centreX(), lying.centreY());
    EXPECT_EQ(played(player), Sounds{"pickUp.wav"});
    player.mark();
    player.touch("begin", 4, lying.centreX() + 10, lying.centreY());
    player.touch("move", 4, lying.centreX() + 200, lying.centreY() + 100);
    player.touch("end", 4, lying.centreX() + 200, lying.centreY() + 100);
    EXPECT_TRUE(played(player).empty());
    EXPECT_EQ(game.board().piece(first)->box.x, lying.x);

    // Two fingers at once: the second takes another piece and drops it away from its outline; the
    // first then places its own within 20 pixels, and only that piece goes.
    game.take(5, second);
    player.touch("move", 5, 500, 600);
    player.touch("end", 5, 500, 600);
    Board two = game.board();
    ASSERT_EQ(two.pieces.size(), 2u);
    EXPECT_EQ(two.pieces.back().name, second);
    player.mark();
    game.drop(3, lying.centreX(), lying.centreY(), *two.piece(first), firstOutline, 19.9);
    Board one = game.board();
    EXPECT_EQ(namesOf(one.pieces), std::vector<std::string>{second});
    EXPECT_EQ(one.outline(first)->alpha, 1);
    EXPECT_EQ(one.icon(first)->alpha, 0);
    EXPECT_EQ(one.score, "assets/images/ui/score_1_6.png");
    EXPECT_EQ(played(player), (Sounds{"putDown.wav", "reward1.wav"}));
    player.wait(40);
    e2e::Shot placed(player.session.screenshot("placed"));
    const std::string objects = "assets/images/objects/lowercase/";
    EXPECT_TRUE(shows(placed, one.outline(first)->box, objects + first + "_on.png"));
    EXPECT_TRUE(shows(placed, start.outlines[2].box, objects + start.outlines[2].name + "_off.png"));
    EXPECT_TRUE(shows(placed, one.piece(second)->box, objects + second + "_on.png"));
    EXPECT_TRUE(shows(placed, {0, 768 - 110, 1024, 110}, "assets/images/ui/score_1_6.png"));

    // Back over the top bar a piece returns to its icon, without a sound.
    player.mark();
    Shown lyingOther = *one.piece(second);
    player.touch("begin", 6, lyingOther.box.centreX(), lyingOther.box.centreY());
    player.touch("move", 6, lyingOther.box.centreX(), 40);
    player.touch("end", 6, lyingOther.box.centreX(), 40);
    Board returned = game.board();
    EXPECT_TRUE(returned.pieces.empty());
    EXPECT_EQ(returned.icon(second)->alpha, 1);
    EXPECT_EQ(played(player), Sounds{"pickUp.wav"});

    // The other five, the last with applause; every icon is usable again and the outlines stay full.
    // Meanwhile a finger holds a piece of no outline; the completion takes it off the board.
    std::string spare;
    for (const std::string& name : lowercase)
        if (!start.outline(name)) spare = name;
    for (size_t i = 1; i < 6; ++i) {
        if (i == 5) {
            game.take(9, spare);
            player.touch("move", 9, 520, 620);
        }
        player.mark();
        game.place(7, start.outlines[i].name, i % 2 ? 0 : -12.5);
        Sounds expected = {start.outlines[i].name + ".wav", "putDown.wav", "reward1.wav"};
        if (i == 5) expected.push_back("applause.wav");
        EXPECT_EQ(played(player), expected);
    }
    Board full = game.board();
    EXPECT_EQ(full.filled(), 6);
    EXPECT_TRUE(full.pieces.empty());
    EXPECT_EQ(full.score, "assets/images/ui/score_6_6.png");
    for (const Shown& usable : full.icons)
        EXPECT_EQ(usable.alpha, 1) << usable.name;

    player.mark();
    player.touch("move", 9, 300, 500);
    player.touch("end", 9, 300, 500);
    EXPECT_TRUE(played(player).empty());
    EXPECT_TRUE(game.board().pieces.empty());

    player.wait(40);
    e2e::Shot shot(player.session.screenshot("full"));
    for (const Shown& outline : full.outlines)
        EXPECT_TRUE(shows(shot, outline.box, objects + outline.name + "_on.png")) << outline.name;
    EXPECT_TRUE(shows(shot, {0, 768 - 110, 1024, 110}, "assets/images/ui/score_6_6.png"));

    // A filled outline takes no further piece: it stays where it was dropped and the score stays 6.
    player.mark();
    game.place(8, first, 3);
    Board after = game.board();
    EXPECT_EQ(namesOf(after.pieces), std::vector<std::string>{first});
    EXPECT_EQ(after.score, "assets/images/ui/score_6_6.png");
    EXPECT_EQ(played(player), (Sounds{first + ".wav", "putDown.wav"}));
    EXPECT_EQ(player.session.finish().status, 0);
}

} // namespace

namespace {

// The game screen's own node: the parent of its background.
size_t screenParts(const Player::Scene& scene) {
    std::vector<const e2e::Json*> path;
    e2e::pathTo(scene.root, scene.image("assets/images/backgrounds/gameBG.jpg"), path);
    return path.size() < 4 ? 0 : path[path.size() - 4]->fields.at("children").items.size();
}

size_t nodeCount(const e2e::Json& node) {
    size_t n = 1;
    for (const e2e::Json& child : node["children"].items)
        n += nodeCount(child);
    return n;
}

TEST(Game, ResetShuffleAndExitEndTheDragsOfTheirPiecesAndEachGameStartsAfresh) {
    Player player;
    SetPlayer game{player, "lowercase"};
    player.wait(3000);
    game.choose();
    Board start = game.board();
    const size_t partsAfterOne = screenParts(player.scene());
    game.place(1, start.outlines[0].name);
    EXPECT_EQ(game.board().score, "assets/images/ui/score_1_6.png");

    // Reset while a finger holds a piece: the piece goes, and the finger's later moves and end neither
    // sound nor fill its outline.
    const std::string name = start.outlines[1].name;
    Shown icon = game.take(2, name);
    Board holding = game.board();
    player.mark();
    game.press("assets/images/ui/ui_reset.png");
    Board reset = game.board();
    EXPECT_TRUE(reset.pieces.empty());
    EXPECT_EQ(reset.filled(), 0);
    EXPECT_EQ(reset.score, "assets/images/ui/score_0_6.png");
    EXPECT_EQ(namesOf(reset.outlines), namesOf(start.outlines));
    for (const Shown& usable : reset.icons)
        EXPECT_EQ(usable.alpha, 1) << usable.name;
    game.drop(2, icon.box.centreX(), icon.box.centreY(), *holding.piece(name), holding.outline(name)->box, 0);
    EXPECT_EQ(played(player), Sounds{"swoosh.wav"});
    EXPECT_EQ(game.board().filled(), 0);

    // Shuffle: the overlay shows at once and fades in; the board is rebuilt behind it as it completes,
    // with a swoosh, and the overlay fades out and goes. A piece held meanwhile is forgotten.
    icon = game.take(3, name);
    holding = game.board();
    player.mark();
    long long pressed = player.session.trace().back().clock;
    game.press("assets/images/ui/ui_shuffle.png");
    Player::Scene fading = player.scene();
    EXPECT_EQ(fading.alphaOf(fading.image("assets/images/ui/loading.png")), 1);
    EXPECT_EQ(fading.alphaOf(fading.one("blankerContainer")), 0);
    player.wait(250);
    Player::Scene half = player.scene();
    double blanker = half.alphaOf(half.one("blankerContainer"));
    EXPECT_GT(blanker, 0);
    EXPECT_LT(blanker, 1);
    EXPECT_TRUE(played(player).empty());
    player.wait(300);
    Board rebuilt = game.board();
    EXPECT_TRUE(rebuilt.overlay);
    EXPECT_TRUE(rebuilt.pieces.empty());
    EXPECT_EQ(rebuilt.outlines.size(), 6u);
    EXPECT_EQ(rebuilt.score, "assets/images/ui/score_0_6.png");
    game.drop(3, icon.box.centreX(), icon.box.centreY(), *holding.piece(name), holding.outline(name)->box, 0);
    EXPECT_EQ(played(player), Sounds{"swoosh.wav"});
    player.wait(400);
    Board shuffled = game.board();
    EXPECT_FALSE(shuffled.overlay);
    EXPECT_EQ(shuffled.filled(), 0);
    EXPECT_EQ(namesOf(shuffled.icons), lowercase);
    for (const e2e::TraceLine& line : player.session.trace())
        if (line.event == "sound" && e2e::soundName(line.args) == "swoosh.wav" && line.clock > pressed) {
            EXPECT_GE(line.clock - pressed, 500);
            EXPECT_LE(line.clock - pressed, 600);
        }

    // Exit while a finger holds a piece: the home screen is back at once, unanimated, and the finger's
    // end changes nothing.
    const std::string kept = shuffled.outlines[0].name;
    icon = game.take(4, kept);
    holding = game.board();
    player.mark();
    game.press("assets/images/ui/ui_exit.png");
    Player::Scene home = player.scene();
    EXPECT_EQ(e2e::boundsOf(home.one("lowercase")).x, 110);
    EXPECT_EQ(e2e::boundsOf(home.one("numbers")).x, 660);
    EXPECT_EQ(e2e::boundsOf(home.one("crossPromo")).y, 768 - 160);
    EXPECT_EQ(home.root["children"][0]["children"].items.size(), 8u);
    game.drop(4, icon.box.centreX(), icon.box.centreY(), *holding.piece(kept), holding.outline(kept)->box, 0);
    EXPECT_EQ(played(player), Sounds{"buttonTap.wav"});

    // A second game, of numbers, starts afresh on the same screen, with nothing of the first left.
    SetPlayer second{player, "numbers"};
    second.choose();
    Player::Scene again = player.scene();
    expectBoardLayout(Board(again, "numbers"), numbers);
    EXPECT_EQ(screenParts(again), partsAfterOne);
    EXPECT_TRUE(Board(again, "lowercase").outlines.empty());
    second.place(1, Board(again, "numbers").outlines[2].name);
    EXPECT_EQ(second.board().filled(), 1);

    // Many games later the program holds what it held after one.
    const size_t nodes = nodeCount(again.root);
    for (int i = 0; i < 20; ++i) {
        game.press("assets/images/ui/ui_exit.png");
        second.choose();
    }
    Player::Scene later = player.scene();
    EXPECT_EQ(screenParts(later), partsAfterOne);
    EXPECT_EQ(nodeCount(later.root), nodes);
    EXPECT_EQ(player.session.finish().status, 0);
}

} // namespace

namespace {

// Names of the set that the board has no outline for, so dropping their pieces places nothing.
std::vector<std::string> spareNames(const Board& board, const std::vector<std::string>& set) {
    std::vector<std::string> spare;
    for (const std::string& name : set)
        if (!board.outline(name)) spare.push_back(name);
    return spare;
}

// A finger that touches the piece where it shows on the stage picks it up.
void expectTakenAgain(Player& player, const std::string& name, int finger) {
    Board now(player.scene(), "lowercase");
    const Shown* piece = now.piece(name);
    ASSERT_NE(piece, nullptr) << name;
    const double left = std::max(piece->box.x, 0.0),
                 right = std::min(piece->box.x + piece->box.width, 1024.0);
    const double top = std::max(piece->box.y, 0.0),
                 bottom = std::min(piece->box.y + piece->box.height, 768.0);
    ASSERT_LT(left, right) << name;
    ASSERT_LT(top, bottom) << name;
    const double x = (left + right) / 2, y = (top + bottom) / 2;
    player.mark();
    player.touch("begin", finger, x, y);
    player.touch("end", finger, x, y);
    EXPECT_EQ(played(player), (Sounds{"pickUp.wav", "putDown.wav"})) << name;
}

// A piece let go with its centre beyond the stage, past any edge or corner, goes back to the strip
// without a sound and its icon is usable again; one whose centre is just inside is put down. Nothing is
// left lying over the buttons at the edges: a press on shuffle then shuffles.
TEST(Game, APieceLetGoWithItsCentreBeyondTheStageGoesBackToTheStrip) {
    // The finger holds a piece from its icon 2 pixels left of and 1 above the piece's centre. In short
    // steps the piece follows as a mouse drags it; in one step the finger jumps there. Pieces come from
    // the icons of names the board has no outline for: one that comes back is taken again, one put down
    // stays, and the last is taken from an icon of its own.
    struct Drop {
        const char* where;
        double x, y;
        int steps;
        size_t icon; // which spare name
        bool back;
    };
    const Drop drops[] = {
        {"left", -60, 400, 40, 0, true},
        {"top", 500, -60, 1, 0, true},
        {"right", 1100, 420, 40, 0, true},
        {"bottom", 300, 1300, 1, 0, true},
        {"top left", -300, -200, 40, 0, true},
        {"top right", 1200, -50, 40, 0, true},
        {"bottom left", -300, 1100, 40, 0, true},
        {"centre on the left edge", -2, 450, 40, 1, false},
        {"centre just past the left edge", -2.5, 450, 40, 0, true},
        {"centre just inside the right edge", 1021, 500, 40, 2, false},
        {"centre on the right edge", 1022, 500, 40, 0, true},
        {"centre just inside the bottom edge", 600, 766, 40, 3, false},
        {"centre on the bottom edge", 600, 767, 40, 0, true},
        {"bottom right, where the shuffle button is", 1100, 800, 40, 4, true},
    };
    Player player;
    SetPlayer game{player, "lowercase"};
    player.wait(3000);
    game.choose();
    const std::vector<std::string> spare = spareNames(game.board(), lowercase);
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.where);
        const std::string& name = spare[drop.icon];
        Shown from = game.take(1, name);
        double x = from.box.centreX(), y = from.box.centreY();
        for (int step = 1; step <= drop.steps; ++step)
            player.touch("move", 1, x + (drop.x - x) * step / drop.steps,
                         y + (drop.y - y) * step / drop.steps);
        player.mark();
        player.touch("end", 1, drop.x, drop.y);
        Board after = game.board();
        ASSERT_NE(after.icon(name), nullptr);
        if (drop.back) {
            EXPECT_TRUE(played(player).empty());
            EXPECT_EQ(after.piece(name), nullptr);
            EXPECT_EQ(after.icon(name)->alpha, 1);
        } else {
            EXPECT_EQ(played(player), Sounds{"putDown.wav"});
            ASSERT_NE(after.piece(name), nullptr);
            EXPECT_EQ(after.piece(name)->box.centreX(), drop.x + 2);
            EXPECT_EQ(after.piece(name)->box.centreY(), drop.y + 1);
            EXPECT_EQ(after.icon(name)->alpha, 0);
        }
    }
    player.mark();
    game.press("assets/images/ui/ui_shuffle.png");
    player.wait(700);
    EXPECT_EQ(played(player), Sounds{"swoosh.wav"});
    EXPECT_EQ(player.session.finish().status, 0);
}

// A touch that begins again before its end was heard (a lost release) lets go of its earlier piece.
TEST(Game, AFingerThatBeginsAgainLetsGoOfItsEarlierPiece) {
    Player player;
    SetPlayer game{player, "lowercase"};
    player.wait(3000);
    game.choose();
    const std::vector<std::string> spare = spareNames(game.board(), lowercase);
    // The second beginning lands on another icon, or on another piece lying on the board.
    for (bool onIcon : {true, false}) {
        SCOPED_TRACE(onIcon ? "icon" : "piece");
        const std::string first = spare[0], second = spare[1];
        if (!onIcon) {
            game.take(3, second);
            player.touch("move", 3, 700, 450);
            player.touch("end", 3, 700, 450);
        }
        game.take(1, first);
        player.touch("move", 1, 300, 500);
        if (onIcon)
            game.take(1, second);
        else
            player.touch("begin", 1, 702, 451);
        player.touch("move", 1, 700, 250);
        player.touch("end", 1, 700, 250);
        expectTakenAgain(player, first, 2);
        game.press("assets/images/ui/ui_reset.png");
    }
    EXPECT_EQ(player.session.finish().status, 0);
}

} // namespace

#include "SoakModel.h"
#include <algorithm>
#include <cmath>
#include <sstream>

namespace soak {

namespace {

constexpr double still = 0.01; // positions are read back from "%.10g" text
constexpr double stageWidth = 1024, stageHeight = 768;

bool sameBoard(const GameView& a, const GameView& b) {
    if (!a.shown || !b.shown || a.outlines.size() != b.outlines.size()) return false;
    for (size_t i = 0; i < a.outlines.size(); ++i)
        if (a.outlines[i].id != b.outlines[i].id) return false;
    return true;
}

int count(const std::vector<std::string>& sounds, const std::string& file) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), file));
}

// A piece's own sound: its name alone, "a.wav" or "7.wav".
bool isEntrySound(const std::string& file) {
    return file.size() == 5 && file.compare(1, 4, ".wav") == 0;
}

// A piece let go with its centre beyond the stage goes back to the strip; within half a pixel of the
// edge either may happen, as positions are read back rounded.
bool centreBeyondStage(const Part& piece) {
    const double x = piece.box.centreX(), y = piece.box.centreY();
    return x < -0.5 || y < -0.5 || x > stageWidth + 0.5 || y > stageHeight + 0.5;
}

bool centreNearStageEdge(const Part& piece) {
    const double x = piece.box.centreX(), y = piece.box.centreY();
    auto near = [](double v, double edge) { return std::abs(v - edge) <= 0.5; };
    return near(x, 0) || near(y, 0) || near(x, stageWidth) || near(y, stageHeight);
}

std::string describe(const Part& piece) {
    std::ostringstream text;
    text << "piece " << piece.id << " \"" << piece.name << "\" at (" << piece.x << ", " << piece.y << ")";
    return text.str();
}

} // namespace

int TouchModel::held(Key key) const {
    auto it = holds_.find(key);
    return it == holds_.end() ? 0 : it->second;
}

std::vector<std::string> TouchModel::step(const Action& action, const SceneView& now,
                                          const std::vector<std::string>& sounds) {
    std::vector<std::string> faults;
    const GameView& next = now.game;
    if (next.shown) checkScore(next, faults);
    if (sameBoard(game_, next))
        followBoard(action, next, sounds, faults);
    else
        holds_.clear(); // a new board or none: no touch holds anything
    if (next.shown) checkIcons(next, faults);
    // A touch whose piece left the board holds nothing any more.
    std::erase_if(holds_, [&](const auto& hold) { return !next.piece(hold.second); });
    game_ = next;
    return faults;
}

void TouchModel::checkScore(const GameView& now, std::vector<std::string>& faults) const {
    if (now.score < 0 || now.score > 6)
        faults.push_back("score picture outside 0 to 6: " + std::to_string(now.score));
    else if (now.score != now.filled())
        faults.push_back("score " + std::to_string(now.score) + " but " + std::to_string(now.filled()) +
                         " outlines filled");
}

void TouchModel::checkIcons(const GameView& now, std::vector<std::string>& faults) const {
    for (const Icon& icon : now.icons) {
        const Outline* outline = now.outline(icon.name);
        bool out = now.pieceNamed(icon.name) || (outline && outline->filled && now.score < 6);
        if (icon.grey != out)
            faults.push_back("icon \"" + icon.name + "\" is " + (icon.grey ? "grey" : "coloured") +
                             " while its piece is " + (out ? "out" : "not out"));
    }
}

void TouchModel::followBoard(const Action& action, const GameView& now,
                             const std::vector<std::string>& sounds, std::vector<std::string>& faults) {
    using Kind = Action::Kind;
    const std::map<Key, int> before = holds_;
    const int holding = held(action.key);

    // New pieces come from a touch on an icon, with the piece's own sound, under the finger.
    int made = 0;
    for (const Part& piece : now.pieces) {
        if (game_.piece(piece.id)) continue;
        ++made;
        if (action.kind != Kind::Begin) {
            faults.push_back("new " + describe(piece) + " without a touch beginning");
            continue;
        }
        if (count(sounds, piece.name + ".wav") != 1)
            faults.push_back("new " + describe(piece) + " without its sound");
        if (std::abs(piece.box.centreX() - (action.x + 2)) > 1 ||
            std::abs(piece.box.centreY() - (action.y + 1)) > 1)
            faults.push_back("new " + describe(piece) + " not centred beside the finger");
        holds_[action.key] = piece.id;
    }
    for (const std::string& file : sounds)
        if (isEntrySound(file) && !now.pieceNamed(file.substr(0, 1)))
            faults.push_back("sound " + file + " without a new piece of that name on the board");
    if (made > 1) faults.push_back(std::to_string(made) + " pieces made by one touch");

    // A pick-up takes the piece under a touch that held nothing and lifts it to the top.
    int pickUps = count(sounds, "pickUp.wav");
    if (pickUps > 0) {
        const Part* top = now.pieces.empty() ? nullptr : &now.pieces.back();
        if (pickUps > 1 || (action.kind != Kind::Begin && action.kind != Kind::Move) || holding)
            faults.push_back("pickUp.wav x" + std::to_string(pickUps) + " from touch " +
                             std::to_string(action.key) + " that held " + std::to_string(holding));
        else if (!top || !game_.piece(top->id))
            faults.push_back("pickUp.wav but no piece from the board on top");
        else {
            for (const auto& [key, piece] : before)
                if (piece == top->id && key != action.key)
                    faults.push_back("touch " + std::to_string(action.key) + " took " + describe(*top) +
                                     " held by touch " + std::to_string(key));
            holds_[action.key] = top->id;
        }
    }

    // Every piece lies still unless it is the moving touch's own.
    double dx = action.x - action.fromX, dy = action.y - action.fromY;
    for (const Part& piece : now.pieces) {
        const Part* was = game_.piece(piece.id);
        if (!was) continue;
        double mx = piece.x - was->x, my = piece.y - was->y;
        bool follows = action.kind == Kind::Move && holding == piece.id;
        if (follows && (std::abs(mx - dx) > still || std::abs(my - dy) > still)) {
            std::ostringstream text;
            text << describe(piece) << " moved by (" << mx << ", " << my << ") while its touch " << action.key
                 << " moved by (" << dx << ", " << dy << ")";
            faults.push_back(text.str());
        } else if (!follows && (std::abs(mx) > still || std::abs(my) > still)) {
            std::ostringstream text;
            text << describe(piece) << " moved by (" << mx << ", " << my << ") with no touch holding it";
            faults.push_back(text.str());
        }
    }

    // An end puts the touch's piece down, or sends it back without a sound when it is over the top bar or
    // its centre is beyond the stage.
    int putDowns = count(sounds, "putDown.wav");
    if (action.kind != Kind::End) {
        if (putDowns) faults.push_back("putDown.wav without a touch ending");
        return;
    }
    holds_.erase(action.key);
    const Part* piece = holding ? game_.piece(holding) : nullptr;
    if (!piece) {
        if (putDowns)
            faults.push_back("putDown.wav from touch " + std::to_string(action.key) +
                             ", which held no piece on the board");
        return;
    }
    double line = game_.toolbarBottom - piece->height * 0.5;
    if (piece->y < line - 0.5 || centreBeyondStage(*piece)) {
        if (putDowns || now.piece(piece->id))
            faults.push_back(describe(*piece) +
                             " over the top bar or beyond the stage was not sent back quietly");
        return;
    }
    if (piece->y > line + 0.5 && !centreNearStageEdge(*piece) && putDowns != 1)
        faults.push_back(describe(*piece) + " put down with putDown.wav x" + std::to_string(putDowns));
    // The placement test: the corner within 20 pixels of its empty outline's corner fills it.
    const Outline* outline = game_.outline(piece->name);
    const Outline* after = now.outline(piece->name);
    if (!outline || outline->filled || !after) return;
    double distance =
        std::hypot(piece->x - piece->width * 0.5 - outline->x, piece->y - piece->height * 0.5 - outline->y);
    if (distance < 19.9 && !after->filled)
        faults.push_back(describe(*piece) + " dropped " + std::to_string(distance) +
                         " from its outline did not fill it");
    if (distance > 20.1 && after->filled)
        faults.push_back(describe(*piece) + " dropped " + std::to_string(distance) +
                         " from its outline filled it");
}

} // namespace soak

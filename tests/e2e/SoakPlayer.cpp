/*
 * Plays the game through a session by sending script lines at positions read from fresh scene
 * dumps. press clicks a target by its image; chooseSet and playGame walk from the home screen into
 * a game and back; fillBoard drags a piece from each icon onto its outline. Each helper re-reads
 * the scene after acting, and a missing scene, picture or icon ends it with false or nothing.
 */
#include "SoakPlayer.h"
#include <cstdio>

namespace soak {

namespace {

constexpr double leftArrowEnd = 100, rightArrowStart = 931; // icons between them are on the page shown

std::string at(double x, double y) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f", x, y);
    return text;
}

// The icon of the piece, paging the toolbar strip until it shows.
std::optional<Icon> iconShown(e2e::ZeltrinSession& session, const std::string& name) {
    // Up to three rounds of reading the scene. An icon lying outside the span between the arrows
    // makes it press the arrow on that side and wait for the page to turn.
    for (int turns = 0; turns < 3; ++turns) {
        std::optional<SceneView> scene = sceneOf(session);
        if (!scene) return std::nullopt;
        for (const Icon& icon : scene->game.icons) {
            if (icon.name != name) continue;
            if (icon.box.x >= leftArrowEnd && icon.box.x + icon.box.width <= rightArrowStart) return icon;
            if (!press(session, *scene,
                       icon.box.x < leftArrowEnd ? "assets/images/ui/ui_left.png"
                                                 : "assets/images/ui/ui_right.png"))
                return std::nullopt;
            session.send("wait 600\n"); // the page turn
        }
    }
    return std::nullopt;
}

bool place(e2e::ZeltrinSession& session, const Outline& outline) {
    std::optional<Icon> icon = iconShown(session, outline.name);
    if (!icon) return false;
    double x = icon->box.centreX(), y = icon->box.centreY();
    session.send("touch begin 1 " + at(x, y) + "\n");
    std::optional<SceneView> scene = sceneOf(session);
    // The touch on the icon makes a new piece, taken to be the last one in the scene.
    if (!scene || scene->game.pieces.empty()) return false;
    const Part& piece = scene->game.pieces.back();
    // The finger moves by the gap between the piece's corner and the outline's corner. A piece at
    // x 300 with width 80 has its corner at 260, so for an outline at 500 the finger moves 240.
    x += outline.x + piece.width * 0.5 - piece.x;
    y += outline.y + piece.height * 0.5 - piece.y;
    session.send("touch move 1 " + at(x, y) + "\ntouch end 1 " + at(x, y) + "\nwait 50\n");
    return true;
}

} // namespace

std::optional<SceneView> sceneOf(e2e::ZeltrinSession& session) {
    std::string text = session.dump();
    if (text.empty()) return std::nullopt;
    return readScene(testing_json::JsonReader::parse(text));
}

bool press(e2e::ZeltrinSession& session, const SceneView& scene, const std::string& image) {
    for (const Target& target : scene.targets)
        if (target.image == image) {
            std::string point = at(target.box.centreX(), target.box.centreY());
            session.send("mouse down " + point + "\nmouse up " + point + "\nwait 100\n");
            return true;
        }
    return false;
}

std::optional<SceneView> chooseSet(e2e::ZeltrinSession& session, const std::string& card) {
    std::optional<SceneView> home = sceneOf(session);
    if (!home || !press(session, *home, "assets/images/cards/" + card + "_lite.png")) return std::nullopt;
    std::optional<SceneView> game = sceneOf(session);
    return game && game->game.shown ? game : std::nullopt;
}

// The outlines come from the one scene read first, in its order.
std::optional<SceneView> fillBoard(e2e::ZeltrinSession& session) {
    std::optional<SceneView> scene = sceneOf(session);
    if (!scene || !scene->game.shown) return std::nullopt;
    for (const Outline& outline : scene->game.outlines)
        if (!place(session, outline)) return std::nullopt;
    return sceneOf(session);
}

bool playGame(e2e::ZeltrinSession& session, const std::string& card) {
    std::optional<SceneView> done;
    if (chooseSet(session, card)) done = fillBoard(session);
    // Only a board that scores 6 counts as a finished game.
    if (!done || done->game.score != 6 || !press(session, *done, "assets/images/ui/ui_exit.png"))
        return false;
    session.send("wait 100\n");
    std::optional<SceneView> home = sceneOf(session);
    return home && !home->game.shown;
}

} // namespace soak

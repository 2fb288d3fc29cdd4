#pragma once
// A player at the running game: taps and fingers at stage points, the scene as dumped, and the sounds,
// links and service calls of the trace since a mark.
#include "Scene.h"
#include "ZeltrinRun.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace e2e {

class Player {
public:
    // Each scene read keeps its own copy, so nodes found in it stay valid.
    struct Scene {
        Json root;
        const Json& one(const std::string& name) const;
        const Json& image(const std::string& path) const;
        std::vector<const Json*> images(const std::string& prefix) const;
        double alphaOf(const Json& node) const { return shownAlpha(root, node); }
    };

    Player();

    void wait(int ms) { session.send("wait " + std::to_string(ms) + "\n"); }
    // A press and release of the mouse (touch 0, the primary touch, once touch input is on).
    void tap(double x, double y);
    void tap(const Json& node) { tap(boundsOf(node).centreX(), boundsOf(node).centreY()); }
    // A press by a finger that counts as the primary touch, while other fingers may be down.
    void press(const Json& node);
    void touch(const char* phase, int id, double x, double y, bool primary = false);
    Scene scene();

    // The trace's lines of one kind from the mark on, as their arguments.
    void mark();
    std::vector<std::string> since(const std::string& event);
    std::vector<std::string> soundsSince();

    ZeltrinSession session;

private:
    size_t mark_ = 0;
};

// The sound file of a trace "sound" line's argument.
std::string soundName(const std::string& args);

} // namespace e2e

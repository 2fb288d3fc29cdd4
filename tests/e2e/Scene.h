#pragma once
// Finding the game's parts in a scene dump: by display-object name, or by the image they show.
#include "support/Json.h"
#include <string>
#include <vector>

namespace e2e {

using testing_json::Json;

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
};

inline Box boundsOf(const Json& node) {
    const Json& b = node["bounds"];
    return {b[0].number, b[1].number, b[2].number, b[3].number};
}

// Every node, depth first in display order, that the test accepts; with the chain of its parents.
template <class Test> void collect(const Json& node, Test test, std::vector<const Json*>& found) {
    if (test(node)) found.push_back(&node);
    for (const Json& child : node["children"].items)
        collect(child, test, found);
}

inline std::vector<const Json*> named(const Json& scene, const std::string& name) {
    std::vector<const Json*> found;
    collect(
        scene, [&](const Json& n) { return n["name"].string == name; }, found);
    return found;
}

inline std::vector<const Json*> showing(const Json& scene, const std::string& image) {
    std::vector<const Json*> found;
    collect(
        scene, [&](const Json& n) { return n.fields.count("image") && n["image"].string == image; }, found);
    return found;
}

// The nodes from the stage down to the target, both included; empty when it is not in the scene.
inline bool pathTo(const Json& node, const Json& target, std::vector<const Json*>& path) {
    path.push_back(&node);
    if (&node == &target) return true;
    for (const Json& child : node["children"].items)
        if (pathTo(child, target, path)) return true;
    path.pop_back();
    return false;
}

// The product of the alphas from the stage down to the node, or -1 when it is not in the scene.
inline double shownAlpha(const Json& scene, const Json& target, double alpha = 1) {
    double here = alpha * scene["alpha"].number * (scene["visible"].boolean ? 1 : 0);
    if (&scene == &target) return here;
    for (const Json& child : scene["children"].items) {
        double found = shownAlpha(child, target, here);
        if (found >= 0) return found;
    }
    return -1;
}

} // namespace e2e

/*
 * Drives the running program through a ZeltrinSession by sending script lines (waits, mouse
 * presses, touches) and reads its state back from scene dumps and the trace. Scene holds one
 * parsed dump and looks nodes up in it by name or image. mark records how far the trace has
 * reached, so since and soundsSince report only the lines that come after it.
 */
#include "Player.h"
#include <sstream>
#include <stdexcept>

namespace e2e {

namespace {

// Formats a coordinate as the script reads it, fractions kept.
std::string coordinate(double v) {
    // Twelve significant digits, so 512.25 goes out as "512.25" and 1.0/3 as "0.333333333333".
    std::ostringstream text;
    text.precision(12);
    text << v;
    return text.str();
}

} // namespace

// Zero matches and several matches both throw, so a node comes back only when its name is unique
// in the dump.
const Json& Player::Scene::one(const std::string& name) const {
    std::vector<const Json*> found = named(root, name);
    if (found.size() != 1) throw std::runtime_error("expected one node named " + name);
    return *found.front();
}

const Json& Player::Scene::image(const std::string& path) const {
    std::vector<const Json*> found = showing(root, path);
    if (found.size() != 1) throw std::runtime_error("expected one node showing " + path);
    return *found.front();
}

// Unlike image, this matches by prefix and may answer none or many, in depth-first display order.
std::vector<const Json*> Player::Scene::images(const std::string& prefix) const {
    std::vector<const Json*> found;
    collect(
        root, [&](const Json& n) { return n.fields.count("image") && n["image"].string.starts_with(prefix); },
        found);
    return found;
}

Player::Player() {
    // The first frame lays the home screen out; the scene is read from then on.
    wait(0);
}

void Player::tap(double x, double y) {
    session.send("mouse down " + coordinate(x) + " " + coordinate(y) + "\nmouse up " + coordinate(x) + " " +
                 coordinate(y) + "\n");
}

// Touch id 99 begins and ends on the same spot, the node's centre, and is flagged primary.
void Player::press(const Json& node) {
    Box box = boundsOf(node);
    touch("begin", 99, box.centreX(), box.centreY(), true);
    touch("end", 99, box.centreX(), box.centreY(), true);
}

void Player::touch(const char* phase, int id, double x, double y, bool primary) {
    session.send(std::string("touch ") + phase + " " + std::to_string(id) + " " + coordinate(x) + " " +
                 coordinate(y) + (primary ? " primary\n" : "\n"));
}

// An empty dump means the program no longer answers. The parsed tree is held by value in the
// Scene.
Player::Scene Player::scene() {
    std::string text = session.dump();
    if (text.empty()) throw std::runtime_error("the run ended before its scene was dumped");
    return Scene{testing_json::JsonReader::parse(text)};
}

void Player::mark() {
    // A dump makes the program catch up with every line sent, so the trace is complete up to here.
    session.dump();
    mark_ = session.trace().size();
}

// Starts at mark_, which stays 0 until mark is called, so before any mark the whole trace counts.
std::vector<std::string> Player::since(const std::string& event) {
    session.dump();
    std::vector<TraceLine> trace = session.trace();
    std::vector<std::string> found;
    for (size_t i = mark_; i < trace.size(); ++i)
        if (trace[i].event == event) found.push_back(trace[i].args);
    return found;
}

std::vector<std::string> Player::soundsSince() {
    std::vector<std::string> names;
    for (const std::string& args : since("sound"))
        names.push_back(soundName(args));
    return names;
}

// Keeps what follows the last slash and drops one trailing quote, so x/y/a.wav" becomes a.wav.
std::string soundName(const std::string& args) {
    size_t slash = args.rfind('/');
    std::string name = args.substr(slash == std::string::npos ? 0 : slash + 1);
    if (!name.empty() && name.back() == '"') name.pop_back();
    return name;
}

} // namespace e2e

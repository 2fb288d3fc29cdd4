#pragma once
// A seeded maker of random input steps: touches begin, move and end with up to five fingers at once,
// and the mouse as a sixth, over what the latest scene shows (icons, pieces, outlines, arrows,
// buttons, cards), each followed by a wait.
#include "SoakModel.h"
#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace soak {

struct Step {
    Action action;
    std::string line; // the script line of the action
    int wait = 0;     // milliseconds of virtual time after it
};

class StepMaker {
public:
    explicit StepMaker(uint64_t seed) : random_(seed) {}
    Step next(const SceneView& scene, const TouchModel& model);

private:
    struct Point {
        double x, y;
    };
    Step begin(Key key, Point at);
    Step move(Key key, Point to);
    Step end(Key key);
    Point beginPoint(const SceneView& scene);
    Point movePoint(Key key, const SceneView& scene, const TouchModel& model);
    Point anywhere();
    Point beyondTheStage();
    Point around(const Box& box, double spread);
    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(random_) < p; }
    template <class List> const auto& pick(const List& list) {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random_)];
    }
    int waitTime();

    std::mt19937_64 random_;
    std::map<Key, Point> down_; // the touches that are down, and where
    size_t wanted_ = 1;         // how many touches the run keeps down for a while
};

} // namespace soak

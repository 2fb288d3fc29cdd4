#pragma once
#include "diz/Loader.h"
#include "diz/display/Shape.h"
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"
#include "diz/geom/Rectangle.h"
#include "dizrt/Thrown.h"
#include "support/Json.h"
#include "support/ThrownText.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace display_testing {

using diz::display::DisplayObject;
using diz::display::DisplayObjectContainer;
using diz::display::Shape;
using diz::display::Sprite;
using diz::display::Stage;
using diz::events::Event;

using support::text;
using support::thrownBy;

// A primitive of the harness, bound like any other.
inline dz::Value harness(const char* name, int argc) {
    return dz::Value(diz::Loader::load(name, argc));
}

// A headless stage on a stage node of its own, with helpers to look at what the native side holds.
struct DisplayFixture : testing::Test {
    Stage* stage = new Stage(dz::call(harness("harness_create_stage", 2), {0, 0}), 0, 0);

    // The scene graph under an object as the native side holds it.
    static testing_json::Json scene(DisplayObject* root) {
        return testing_json::JsonReader::parse(
            text(dz::call(harness("harness_dump_scene", 1), {root->dizHandle})));
    }
    void render() { dz::call(harness("harness_render_stage", 1), {stage->dizHandle}); }
    uint32_t pixel(int32_t x, int32_t y) {
        return static_cast<uint32_t>(
            dz::toInt(dz::call(harness("harness_frame_pixel", 3), {stage->dizHandle, x, y})));
    }
    int32_t idUnder(double x, double y) {
        return dz::toInt(dz::call(harness("harness_object_under_point", 3), {stage->dizHandle, x, y}));
    }
    static void movePointer(double x, double y) { dz::call(harness("harness_move_pointer", 2), {x, y}); }

    // Content without vector drawing: a scroll rectangle gives the object its extent and an opaque
    // background fills it, so it draws, measures and takes hits as a w by h box.
    template <class T> static T* box(T* object, double w, double h, int32_t rgb = 0xFF0000) {
        object->dizSetScrollRect(new diz::geom::Rectangle(0, 0, w, h));
        object->dizSetBG(dz::Value(rgb));
        return object;
    }
};

// Listeners that write "type@listener target=... current=... phase=N" into one shared log.
struct EventLog {
    std::vector<std::string> lines;

    dz::Value listener(const std::string& who) {
        return dz::makeClosure([this, who](std::span<const dz::Value> args) {
            auto* e = static_cast<Event*>(args[0].object());
            lines.push_back(text(e->dizGetType()) + "@" + who + " target=" + text(e->dizGetTarget()) +
                            " current=" + text(e->dizGetCurrentTarget()) +
                            " phase=" + std::to_string(e->dizGetEventPhase()));
            return dz::Value();
        });
    }
    void listen(DisplayObject* object, const std::string& who, std::initializer_list<const char*> types,
                bool capture = false) {
        for (const char* type : types)
            object->addEventListener(type, listener(who), capture);
    }
};

} // namespace display_testing

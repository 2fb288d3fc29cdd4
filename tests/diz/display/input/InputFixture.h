#pragma once
#include "diz/display/Graphics.h"
#include "diz/events/FocusEvent.h"
#include "diz/events/KeyboardEvent.h"
#include "diz/events/TouchEvent.h"
#include "diz/geom/Rectangle.h"
#include "diz/stage/StageFixture.h"
#include <cmath>
#include <sstream>

namespace input_testing {

using namespace stage_testing;
using diz::display::DisplayObject;
using diz::display::DisplayObjectContainer;
using diz::events::MouseEvent;
using diz::events::TouchEvent;

// A stage (1024 by 768) driven through the native library's own input conversion and hit test, with
// listeners that log what each object hears.
struct InputScene : StageHarness<> {
    // A sprite showing a filled rectangle, at (x, y) in its parent.
    Sprite* box(DisplayObjectContainer* parent, double x, double y, double w, double h) {
        auto* sprite = new Sprite();
        sprite->dizGetGraphics()->beginFill(0x336699);
        sprite->dizGetGraphics()->drawRect(0, 0, w, h);
        sprite->dizGetGraphics()->endFill();
        sprite->dizSetX(x);
        sprite->dizSetY(y);
        parent->addChild(sprite);
        return sprite;
    }
    // A script's touch, mouse or key line, as a scripted run sends it.
    void script(const char* line) {
        EXPECT_TRUE(dz::toBool(dz::call(harness("harness_input", 2), {stage->dizHandle, line}))) << line;
    }
    // Logs "type@who" for every listed type; with `detail`, also the phase and what the event carries.
    void listen(DisplayObject* object, const std::string& who, std::initializer_list<const char*> types,
                bool detail = false, bool capture = false) {
        for (const char* type : types)
            object->addEventListener(type, logger(who, detail), capture);
    }
    // Listens in the capturing phase as well as at the target and in bubbling.
    void listenAll(DisplayObject* object, const std::string& who, std::initializer_list<const char*> types) {
        listen(object, who, types, true, true);
        listen(object, who, types, true, false);
    }
    dz::Value logger(const std::string& who, bool detail) {
        return dz::makeClosure([this, who, detail](std::span<const dz::Value> args) {
            lines.push_back(describe(static_cast<Event*>(args[0].object()), who, detail));
            return dz::Value();
        });
    }
    static std::string describe(Event* e, const std::string& who, bool detail) {
        std::ostringstream out;
        out << text(e->dizGetType()) << "@" << who;
        if (!detail) return out.str();
        out << " p" << dz::toInt(e->getFieldByName("eventPhase"));
        if (auto* m = dynamic_cast<MouseEvent*>(e)) out << " " << m->localX << "," << m->localY;
        if (auto* t = dynamic_cast<TouchEvent*>(e))
            out << " t" << t->touchPointID << (t->isPrimaryTouchPoint ? "p" : "");
        return out.str();
    }
    Lines take() {
        Lines out;
        out.swap(lines);
        return out;
    }
    int32_t idOf(DisplayObject* object) { return object->dizID; }

    Lines lines;
};

struct InputStage : testing::Test, InputScene {};

} // namespace input_testing

/*
 * Shared fixture for the input tests: a headless stage holding one square, and a script handler
 * that logs what each delivered record carried. The stage handle is made by its member
 * initializer, then the constructor looks up the node and StageHost from it, adds the square and
 * installs the handler, so every record delivered afterwards lands in seen. Tests drive input
 * through the diz::input functions or the harness, read the log with take, and make the handler
 * cancel chosen record types by filling cancel.
 */
#pragma once
#include "input/PointerInput.h"
#include "native/NativeFixtures.h"
#include "native/NativeTesting.h"
#include "nodes/NodeHandle.h"
#include "stage/StageHost.h"
#include <bit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace input_testing {

using diz::input::PointerAction;
using diz::stage::StageHost;
constexpr auto Down = PointerAction::Down, Move = PointerAction::Move, Up = PointerAction::Up;

// What a handler saw of one record.
struct Seen {
    // The four integer fields read from the record by name.
    int type, value, id, flags;
    bool operator==(const Seen&) const = default;
};

// Prints a log for failure messages.
inline std::string show(const std::vector<Seen>& seen) {
    std::string out;
    for (const Seen& s : seen)
        out += "{" + std::to_string(s.type) + "," + std::to_string(s.value) + "," + std::to_string(s.id) +
               "," + std::to_string(s.flags) + "} ";
    return out;
}

// A headless stage (200 by 100) with a 50 by 50 square at its top left, whose handler logs every record
// and answers `answer` for the record types listed in `cancel`.
struct InputStage : testing::Test {
    InputStage() {
        // The same handle value gives both the stage node and, below, its StageHost.
        stage = diz::nodes::nodeFrom(std::bit_cast<dz_value>(handle));
        square = native_testing::solid(50, 50, 0xFF0000);
        stage->addChild(square);
        host = StageHost::of(std::bit_cast<dz_value>(handle));
        dz::Value handler(dz::makeClosure([this](std::span<const dz::Value> args) {
            // The handler's first argument is the record being delivered.
            auto* r = dynamic_cast<dz::Record*>(dz::arg(args, 0).object());
            auto field = [&](const char* name) { return dz::toInt(r->getFieldByName(name)); };
            seen.push_back({field("type"), field("value"), field("id"), field("flags")});
            // Setting result to 1 on the record is how the handler cancels it.
            for (int type : cancel)
                if (type == field("type")) r->set("result", 1);
            return dz::Value();
        }));
        native_testing::call("diz_set_stage_handler", {handle, handler, 0, 0});
    }
    // Releases the square made in the constructor.
    ~InputStage() override { square->release(); }

    // Swapping empties the log, so each check sees only the records delivered since the last take.
    std::vector<Seen> take() {
        std::vector<Seen> out;
        out.swap(seen);
        return out;
    }

    // Declared first, so the stage exists before the constructor body reads it.
    dz::Value handle = native_testing::call("harness_create_stage", {200, 100});
    diz::nodes::Node* stage;
    diz::nodes::Node* square;
    StageHost* host;
    std::vector<Seen> seen;
    // Empty by default, so nothing is cancelled.
    std::vector<int> cancel;
};

} // namespace input_testing

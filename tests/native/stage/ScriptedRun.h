#pragma once
// Runs the real main frame on a script, with a small C++ handler in place of the program's stage.
#include "dizrt/Record.h"
#include "native/NativeTesting.h"
#include "support/FileText.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace native_testing {

// A record's fields as numbers (the records themselves live in collected memory).
struct SeenRecord {
    int type;
    double clock;
    double x, y;
    int value, id, flags, code;
    bool hasX;
};

class ScriptedRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/diz-run-XXXXXX";
        dir = mkdtemp(pattern);
        setenv("DIZ_TRACE", (dir + "/trace").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DIZ_SCRIPT");
        unsetenv("DIZ_TRACE");
        std::filesystem::remove_all(dir);
    }

    // Runs the script. After each record the handler calls `onRecord`, closes on quit when
    // `closeOnQuit`, and hands over `wake`.
    void run(const std::string& script, const char* title = "T") {
        std::ofstream(dir + "/script") << script;
        setenv("DIZ_SCRIPT", (dir + "/script").c_str(), 1);
        start(title);
    }

    // The same run on the real clock (no script).
    void start(const char* title = "T") {
        dz::Value handler(dz::makeClosure([this](std::span<const dz::Value> args) {
            auto* record = dynamic_cast<dz::Record*>(dz::arg(args, 0).object());
            int type = dz::toInt(record->get("type"));
            auto number = [&](const char* name) { return dz::toFloat(record->get(name)); };
            seen.push_back({type, dz::toFloat(call("diz_time_stamp", {})), number("x"), number("y"),
                            int(number("value")), int(number("id")), int(number("flags")),
                            int(number("code")), record->has("x")});
            if (onRecord) onRecord(*record);
            if (type == 10 && closeOnQuit) call("diz_close", {});
            call("diz_stage_set_next_wake", {stage, wake});
            return dz::Value();
        }));
        dz::Value ready(dz::makeClosure([this, handler](std::span<const dz::Value> args) {
            stage = call("diz_get_frame_stage", {dz::arg(args, 0)});
            call("diz_set_stage_handler", {stage, handler, 0, 0});
            if (onReady) onReady();
            return dz::Value();
        }));
        call("diz_create_main_frame", {ready, 0, 0, 12, title, "pkg", dz::Value()}, -1);
    }

    std::vector<double> clocksOf(int type) const {
        std::vector<double> out;
        for (const SeenRecord& r : seen)
            if (r.type == type) out.push_back(r.clock);
        return out;
    }

    std::string trace() const { return support::fileText(dir + "/trace"); }

    std::string dir;
    dz::Value stage;
    double wake = 1.0;
    bool closeOnQuit = true;
    std::function<void(dz::Record&)> onRecord;
    std::function<void()> onReady;
    std::vector<SeenRecord> seen;
};

} // namespace native_testing

#pragma once
#include "diz/Lib.h"
#include "diz/Loader.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"
#include "dizrt/Array.h"
#include "dizrt/ByName.h"
#include "dizrt/Record.h"
#include "dizrt/Registry.h"
#include "support/ProgramStage.h"
#include "support/ThrownText.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace game_testing {

using diz::Lib;
using diz::display::DisplayObject;
using diz::display::Stage;
using support::text;
using support::thrownBy;

inline dz::Value harness(const char* name, int argc) {
    return dz::Value(diz::Loader::load(name, argc));
}

// The whole test program traces to one file, so every sound a channel starts is written down.
class TraceFile : public testing::Environment {
public:
    void SetUp() override { setenv("DIZ_TRACE", path().c_str(), 1); }
    void TearDown() override { std::filesystem::remove(path()); }
    static std::string path() {
        return (std::filesystem::temp_directory_path() / ("game-trace-" + std::to_string(getpid()))).string();
    }
};
inline const auto* traceFile = testing::AddGlobalTestEnvironment(new TraceFile);

// The sounds started since it was made, as the paths they were loaded from.
class SoundLog {
public:
    SoundLog() : start_(size()) {}
    std::vector<std::string> played() const {
        std::ifstream in(TraceFile::path());
        in.seekg(start_);
        std::vector<std::string> paths;
        std::string line;
        const std::string mark = " sound \"";
        while (std::getline(in, line)) {
            size_t at = line.find(mark);
            if (at != std::string::npos)
                paths.push_back(line.substr(at + mark.size(), line.size() - at - mark.size() - 1));
        }
        return paths;
    }

private:
    static std::streamoff size() {
        std::error_code error;
        auto bytes = std::filesystem::file_size(TraceFile::path(), error);
        return error ? 0 : static_cast<std::streamoff>(bytes);
    }
    std::streamoff start_;
};

// Game components on the program's stage, under the root clip, driven as the native loop drives them.
// Each test leaves the root clip as it found it.
struct GameStage : testing::Test {
    Stage* stage = support::programStage();
    diz::display::MovieClip* root = Lib::dizGetCurrent();

    void TearDown() override {
        while (root->dizGetNumChildren() > 0)
            root->removeChildAt(0);
    }

    static void advance(double seconds) { dz::call(harness("harness_advance_clock", 1), {seconds}); }
    int32_t send(std::initializer_list<std::pair<const char*, dz::Value>> fields) {
        auto* record = new dz::Record();
        for (const auto& [name, value] : fields)
            record->set(name, value);
        return dz::toInt(dz::call(harness("harness_send_record", 2), {stage->dizHandle, dz::Value(record)}));
    }
    // Lets time pass, then polls; the active stage draws a frame and broadcasts "enterFrame".
    void frameAfter(double seconds) {
        advance(seconds);
        send({{"type", 9}});
    }
    // The id of the object that the native hit test gives input at the point to.
    int32_t objectAt(double x, double y) {
        return dz::toInt(dz::call(harness("harness_object_under_point", 3), {stage->dizHandle, x, y}));
    }
    // A finger going down at a stage point.
    void touchBegin(int32_t touch, double x, double y, bool primary = true) {
        send({{"type", 15},
              {"x", x},
              {"y", y},
              {"value", touch},
              {"id", objectAt(x, y)},
              {"flags", primary ? 0x8000 : 0}});
    }
    // A left-button press at a stage point, converted as the window's mouse is.
    void mouseDown(double x, double y) { dz::call(harness("harness_mouse", 4), {stage->dizHandle, 0, x, y}); }
};

// While it lives, the root clip is on no stage, so the program sees no touch support.
class WithoutTouchSupport {
public:
    WithoutTouchSupport() : saved_(Lib::dizCurrent) { Lib::dizCurrent = new diz::display::MovieClip(); }
    ~WithoutTouchSupport() { Lib::dizCurrent = saved_; }

private:
    diz::display::MovieClip* saved_;
};

inline double number(dz::Object* object, const char* name) {
    return dz::toFloat(object->getFieldByName(name));
}

// A set entry as the game makes them.
inline dz::Record* entry(dz::Value name) {
    auto* record = new dz::Record();
    record->set("name", name);
    return record;
}

// The set of lowercase letters as the home screen passes it.
inline dz::ValueArray* lowercaseSet() {
    auto* set = new dz::ValueArray();
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})
        set->items.push_back(dz::Value(static_cast<dz::Object*>(entry(dz::Value(name)))));
    return set;
}

} // namespace game_testing

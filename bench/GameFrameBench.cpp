// Frames of the real game screen at 1024 by 768: the board, twelve icons and three pieces held by
// three fingers. The program is booted and played in-process as a scripted run plays it, and the
// renderer is timed alone: a full redraw, a frame after one held piece moved, and a frame after
// nothing changed. Goals: full frame under 3 ms, the one-piece frame under 30% of it (reported as
// "of_full"), the idle frame under 50 us with nothing drawn.
#include "com/qarlo/zeltrin/ZeltrinPonu.h"
#include "display/StageRender.h"
#include "dizrt/Record.h"
#include "e2e/SoakScene.h"
#include "nodes/NodeHandle.h"
#include "support/ProgramStage.h"
#include <benchmark/benchmark.h>
#include <bit>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

using soak::SceneView;

dz::Value harness(const char* name, int argc) {
    return dz::Value(diz::Loader::load(name, argc));
}

// The game screen of the lower-case set with three pieces held, made once for all the cases.
class HeldPieces {
public:
    static HeldPieces& get() {
        static HeldPieces screen;
        return screen;
    }

    diz::nodes::StageNode& node() { return *node_; }
    // Moves the first finger, and so its piece, by a few pixels back and forth.
    void nudge() {
        step_ = -step_;
        fingerX_ += step_;
        input("touch move 1 " + point(fingerX_, fingerY_));
    }

private:
    HeldPieces() {
        stage_ = support::programStage();
        node_ = static_cast<diz::nodes::StageNode*>(
            diz::nodes::nodeFrom(std::bit_cast<dz_value>(stage_->dizHandle)));
        com::qarlo::zeltrin::ZeltrinPonu::main();
        frames(2.5); // the set cards slide in
        press(scene(), "assets/images/cards/lowercase_lite.png");
        frames(0.2);
        SceneView game = scene();
        if (!game.game.shown || game.game.icons.size() != 12)
            throw std::runtime_error("no lower-case game screen");
        // Three fingers take the first three icons and carry their pieces onto the board.
        const double spots[3][2] = {{300, 420}, {520, 600}, {760, 420}};
        for (int finger = 1; finger <= 3; ++finger) {
            const soak::Icon& icon = game.game.icons[finger - 1];
            input("touch begin " + std::to_string(finger) + " " +
                  point(icon.box.centreX(), icon.box.centreY()));
            input("touch move " + std::to_string(finger) + " " +
                  point(spots[finger - 1][0], spots[finger - 1][1]));
        }
        fingerX_ = spots[0][0];
        fingerY_ = spots[0][1];
        if (scene().game.pieces.size() != 3) throw std::runtime_error("three pieces not held");
        diz::display::renderStage(*node_);
    }

    static std::string point(double x, double y) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f %.2f", x, y);
        return text;
    }
    void input(const std::string& line) {
        dz::call(harness("harness_input", 2), {stage_->dizHandle, dz::String(line)});
    }
    // Polls as the frame loop does, at 30 frames a second, for that long.
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            dz::call(harness("harness_advance_clock", 1), {1.0 / 30});
            auto* poll = new dz::Record();
            poll->set("type", dz::Value(9));
            dz::call(harness("harness_send_record", 2), {stage_->dizHandle, dz::Value(poll)});
        }
    }
    SceneView scene() {
        dz::Value text = dz::call(harness("harness_dump_scene", 1), {stage_->dizHandle});
        return soak::readScene(testing_json::JsonReader::parse(dz::toText(text).c_str()));
    }
    void press(const SceneView& scene, const std::string& image) {
        for (const soak::Target& target : scene.targets)
            if (target.image == image) {
                std::string at = point(target.box.centreX(), target.box.centreY());
                input("mouse down " + at);
                input("mouse up " + at);
                return;
            }
        throw std::runtime_error("nothing shows " + image);
    }

    diz::display::Stage* stage_ = nullptr;
    diz::nodes::StageNode* node_ = nullptr;
    double fingerX_ = 0, fingerY_ = 0, step_ = 6;
};

double pixels(const std::vector<diz::nodes::PixelRect>& rects) {
    double area = 0;
    for (const auto& rect : rects)
        area += double(rect.area());
    return area;
}

double fullRedrawSeconds(diz::nodes::StageNode& node, cairo_surface_t* target, int times) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        diz::display::renderWholeStage(node, target);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

void fullRedraw(benchmark::State& state) {
    diz::nodes::StageNode& node = HeldPieces::get().node();
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    for (auto _ : state)
        diz::display::renderWholeStage(node, target);
    cairo_surface_destroy(target);
}

void oneHeldPieceMoves(benchmark::State& state) {
    HeldPieces& screen = HeldPieces::get();
    double rendering = 0, drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.nudge();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        drawn += pixels(diz::display::renderStage(screen.node()));
        rendering += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The baseline, measured in the same run: a full redraw of the same screen.
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    double full = fullRedrawSeconds(screen.node(), target, 50);
    cairo_surface_destroy(target);
    auto n = double(state.iterations());
    state.counters["of_full"] = rendering / n / full;
    state.counters["pixels_drawn"] = drawn / n;
}

void idleFrame(benchmark::State& state) {
    diz::nodes::StageNode& node = HeldPieces::get().node();
    diz::display::renderStage(node);
    double drawn = 0;
    for (auto _ : state)
        drawn += pixels(diz::display::renderStage(node));
    state.counters["pixels_drawn"] = drawn / double(state.iterations());
}

} // namespace

BENCHMARK(fullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(oneHeldPieceMoves)->Unit(benchmark::kMillisecond);
BENCHMARK(idleFrame)->Unit(benchmark::kMicrosecond);

// The display list's speed goals, in one run:
// - drawing 200 bitmap-filled 64 by 64 sprites on a 1024 by 768 stage, against the same drawing done
//   with Cairo directly (goal: "ratio" within 1.5);
// - the frame after one of those sprites moved, drawn where it changed, against a full redraw of the
//   same scene; and a frame in which nothing changed;
// - the capture, target and bubble walk through a chain of depth 8 (goal: under 300 ns, no allocation);
// - the native hit test of a point against a tree of 1,000 nodes (goal: under 20 µs).
#include "bitmap/Surface.h"
#include "display/StageRender.h"
#include "diz/Loader.h"
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"
#include "dizrt/Collector.h"
#include "gfx/Paint.h"
#include "gfx/VectorContent.h"
#include "nodes/HitTest.h"
#include "nodes/StageNode.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using diz::nodes::Node;
using diz::nodes::StageNode;
using Clock = std::chrono::steady_clock;

constexpr int spriteCount = 200;
constexpr int side = 64;

diz::bitmap::Surface* makePicture() {
    auto* picture = new diz::bitmap::Surface(side, side, true);
    picture->retain();
    cairo_t* cr = cairo_create(picture->image());
    cairo_set_source_rgba(cr, 0.2, 0.6, 0.9, 0.8);
    cairo_arc(cr, side / 2.0, side / 2.0, side / 2.0, 0, 6.2832);
    cairo_fill(cr);
    cairo_destroy(cr);
    return picture;
}

double placeX(int i) {
    return (i * 37) % (1024 - side);
}
double placeY(int i) {
    return (i * 53) % (768 - side);
}

// Each sprite is a container node whose drawing is one bitmap-filled rectangle, as an image is shown.
StageNode* stageOfSprites(const diz::bitmap::Surface& picture) {
    auto* stage = new StageNode(1024, 768);
    stage->retain();
    for (int i = 0; i < spriteCount; ++i) {
        auto* sprite = new Node(Node::Kind::Container);
        auto drawing = std::make_unique<diz::gfx::VectorContent>();
        drawing->beginFill(diz::gfx::bitmapPaint(picture, {}, false, true));
        drawing->addRect(0, 0, side, side);
        drawing->endFill();
        sprite->setGraphics(std::move(drawing));
        sprite->setX(placeX(i));
        sprite->setY(placeY(i));
        stage->addChild(sprite);
    }
    return stage;
}

void rawCairoFrame(cairo_surface_t* frame, const diz::bitmap::Surface& picture) {
    cairo_t* cr = cairo_create(frame);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture.image());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    for (int i = 0; i < spriteCount; ++i) {
        cairo_save(cr);
        cairo_translate(cr, placeX(i), placeY(i));
        cairo_set_source(cr, pattern);
        cairo_rectangle(cr, 0, 0, side, side);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_flush(frame);
}

// Both frames are drawn in every iteration, so the ratio compares like with like on the same machine.
void renderSpritesAgainstRawCairo(benchmark::State& state) {
    diz::bitmap::Surface* picture = makePicture();
    StageNode* stage = stageOfSprites(*picture);
    cairo_surface_t* rawFrame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    double engineSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        diz::display::renderWholeStage(*stage, stage->frame());
        auto middle = Clock::now();
        rawCairoFrame(rawFrame, *picture);
        auto end = Clock::now();
        engineSeconds += std::chrono::duration<double>(middle - start).count();
        rawSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["engineUs"] = engineSeconds / n * 1e6;
    state.counters["rawCairoUs"] = rawSeconds / n * 1e6;
    state.counters["ratio"] = engineSeconds / rawSeconds;
    cairo_surface_destroy(rawFrame);
    stage->release();
    picture->release();
}

// Each frame one sprite steps sideways and back; the full redraw of the same scene is the baseline.
void renderOneMovingSprite(benchmark::State& state) {
    diz::bitmap::Surface* picture = makePicture();
    StageNode* stage = stageOfSprites(*picture);
    diz::display::renderStage(*stage);
    cairo_surface_t* fullTarget = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    double damageSeconds = 0, fullSeconds = 0, damagedPixels = 0;
    int frame = 0;
    for (auto _ : state) {
        Node* sprite = stage->children()[frame % spriteCount];
        sprite->setX(sprite->x() + (frame / spriteCount % 2 ? -3 : 3));
        ++frame;
        auto start = Clock::now();
        for (const auto& r : diz::display::renderStage(*stage))
            damagedPixels += static_cast<double>(r.area());
        auto middle = Clock::now();
        diz::display::renderWholeStage(*stage, fullTarget);
        auto end = Clock::now();
        damageSeconds += std::chrono::duration<double>(middle - start).count();
        fullSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["damageUs"] = damageSeconds / n * 1e6;
    state.counters["fullUs"] = fullSeconds / n * 1e6;
    state.counters["ratio"] = damageSeconds / fullSeconds;
    state.counters["pixelsPerFrame"] = damagedPixels / n;
    cairo_surface_destroy(fullTarget);
    stage->release();
    picture->release();
}

void renderIdleFrame(benchmark::State& state) {
    diz::bitmap::Surface* picture = makePicture();
    StageNode* stage = stageOfSprites(*picture);
    diz::display::renderStage(*stage);
    for (auto _ : state)
        benchmark::DoNotOptimize(diz::display::renderStage(*stage).size());
    stage->release();
    picture->release();
}

// A chain of seven sprites under the stage and an eighth object as the target; one listener on the stage.
void walkThroughDepth8(benchmark::State& state) {
    using diz::display::Sprite;
    dz::Value create(diz::Loader::load("harness_create_stage", 2));
    auto* stage = new diz::display::Stage(dz::call(create, {0, 0}), 0, 0);
    diz::display::DisplayObjectContainer* parent = stage;
    for (int depth = 1; depth < 8; ++depth) {
        auto* child = new Sprite();
        parent->addChild(child);
        parent = child;
    }
    auto* target = new Sprite();
    parent->addChild(target);
    stage->addEventListener("mouseDown",
                            dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(); }));
    auto* event = new diz::events::Event("mouseDown", true, true);
    event->dizSetTarget(dz::Value(target));
    target->dizFireEvent(event);
    size_t before = dz::allocatedBytes();
    for (auto _ : state)
        target->dizFireEvent(event);
    state.counters["bytesPerWalk"] =
        static_cast<double>(dz::allocatedBytes() - before) / static_cast<double>(state.iterations());
}

// Ten containers of ten containers of nine drawn nodes (1,010 nodes under the stage). Spread out as
// a screen is, the point lies over the bottom-most node, which a search from the top reaches last.
// Stacked, every node's extent holds the point but its triangle misses it, so every node is tested
// down to its outline: the worst case.
void hitTestThousandNodes(benchmark::State& state) {
    bool stacked = state.range(0) != 0;
    auto* stage = new StageNode(1024, 768);
    stage->retain();
    int nodes = 0;
    for (int i = 0; i < 10; ++i) {
        auto* group = new Node(Node::Kind::Container);
        group->setX(stacked ? 0 : i * 90);
        stage->addChild(group);
        ++nodes;
        for (int j = 0; j < 10; ++j) {
            auto* row = new Node(Node::Kind::Container);
            row->setY(stacked ? 0 : j * 70 + 2);
            row->setScaleX(1.1);
            group->addChild(row);
            ++nodes;
            for (int k = 0; k < 9; ++k) {
                auto* leaf = new Node(Node::Kind::Object);
                auto drawing = std::make_unique<diz::gfx::VectorContent>();
                drawing->beginFill(diz::gfx::solidPaint(0x336699, 1));
                bool bottom = i == 0 && j == 0 && k == 0;
                if (stacked && !bottom) {
                    drawing->moveTo({0, 8});
                    drawing->lineTo({8, 0});
                    drawing->lineTo({8, 8});
                } else {
                    drawing->addRect(stacked ? 0 : k * 9, 0, 8, 8);
                }
                drawing->endFill();
                leaf->setGraphics(std::move(drawing));
                row->addChild(leaf);
                ++nodes;
            }
        }
    }
    Node* expected = stage->children()[0]->children()[0]->children()[0];
    if (diz::nodes::objectUnderPoint(*stage, 1, 3) != expected) state.SkipWithError("the wrong node was hit");
    for (auto _ : state)
        benchmark::DoNotOptimize(diz::nodes::objectUnderPoint(*stage, 1, 3));
    state.counters["nodes"] = nodes;
    stage->release();
}

} // namespace

BENCHMARK(renderSpritesAgainstRawCairo)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(renderOneMovingSprite)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(renderIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(walkThroughDepth8);
BENCHMARK(hitTestThousandNodes)->ArgName("stacked")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

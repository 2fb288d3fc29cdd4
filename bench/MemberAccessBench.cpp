// By-name member access against the direct C++ access it stands for. Each by-name benchmark also
// times its direct counterpart in the same run and reports the ratio, and counts the collector's
// bytes allocated per operation.
#include "dizrt/Collector.h"
#include "dizrt/Members.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// A collector object whose alpha is reached through a getter and setter, while frame, y and x are
// plain fields.
class Tweened : public dz::Object {
    DZ_CLASS(Tweened)
public:
    explicit Tweened(dz::EmptyTag e) : Object(e) {}
    Tweened() = default;

    virtual double dizGetAlpha();
    virtual double dizSetAlpha(double value);

    double alpha;
    double x;
    double y;
    int32_t frame;
};

// Out of line, so the direct call and the by-name write run the same setter.
[[gnu::noinline]] double Tweened::dizGetAlpha() {
    return alpha;
}
[[gnu::noinline]] double Tweened::dizSetAlpha(double value) {
    return alpha = value;
}

// The table lists frame, y, alpha and x, not the declaration order; alpha is mapped to the getter
// and setter, so a by-name write of "alpha" runs dizSetAlpha.
DZ_MEMBERS(Tweened){
    DZ_FIELD(Tweened, frame),
    DZ_FIELD(Tweened, y),
    DZ_PROPERTY(Tweened, alpha, dizGetAlpha, dizSetAlpha),
    DZ_FIELD(Tweened, x),
};
// The null parent info makes Tweened the root of the chain; Branch, Twig and Leaf each name their
// parent's info, so a Leaf's class chain reaches Tweened, where alpha is declared, three links up.
DZ_DEFINE_CLASS(Tweened, "bench.Tweened", nullptr, nullptr);

// Three levels below the class that declares the property, as a sprite is below its display object.
class Branch : public Tweened {
    DZ_CLASS(Branch)
public:
    explicit Branch(dz::EmptyTag e) : Tweened(e) {}
    Branch() = default;
    double scale;
    bool visible;
};
class Twig : public Branch {
    DZ_CLASS(Twig)
public:
    explicit Twig(dz::EmptyTag e) : Branch(e) {}
    Twig() = default;
    dz::String name;
    int32_t index;
};
class Leaf : public Twig {
    DZ_CLASS(Leaf)
public:
    explicit Leaf(dz::EmptyTag e) : Twig(e) {}
    Leaf() = default;
    double width;
    double height;
};

DZ_MEMBERS(Branch){DZ_FIELD(Branch, scale), DZ_FIELD(Branch, visible)};
DZ_DEFINE_CLASS(Branch, "bench.Branch", &Tweened::info, nullptr);
DZ_MEMBERS(Twig){DZ_FIELD(Twig, name), DZ_FIELD(Twig, index)};
DZ_DEFINE_CLASS(Twig, "bench.Twig", &Branch::info, nullptr);
DZ_MEMBERS(Leaf){DZ_FIELD(Leaf, width), DZ_FIELD(Leaf, height)};
DZ_DEFINE_CLASS(Leaf, "bench.Leaf", &Twig::info, nullptr);

// The best of several timed batches, in nanoseconds per operation.
template <class Op> double nanosecondsPerOp(Op op) {
    // 1 << 20 is 1,048,576 calls per batch; a batch of 5 ms then gives about 4.77 ns per call, and
    // the least of the five rounds is kept so a batch slowed by the machine does not count.
    constexpr int batch = 1 << 20;
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i)
            op(i);
        std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / batch);
    }
    return best;
}

// The framework's timed loop runs only the by-name op and measures allocation across it; both ops
// are then timed again the same way by nanosecondsPerOp, so ratio compares like with like, e.g. 12
// ns by name against 3 ns direct gives 4.
template <class ByName, class Direct> void compare(benchmark::State& state, ByName byName, Direct direct) {
    size_t before = dz::allocatedBytes();
    int i = 0;
    for (auto _ : state)
        byName(i++);
    state.counters["alloc_bytes_per_op"] = double(dz::allocatedBytes() - before) / double(state.iterations());
    double named = nanosecondsPerOp(byName), plain = nanosecondsPerOp(direct);
    state.counters["by_name_ns"] = named;
    state.counters["direct_ns"] = plain;
    state.counters["ratio"] = named / plain;
}

// Passing the pointer through DoNotOptimize hides which object it holds, so the compiler cannot
// resolve the virtual call or move the access out of the loop.
template <class T> T* opaque(T* object) {
    benchmark::DoNotOptimize(object);
    return object;
}

void writePropertyWithSetter(benchmark::State& state) {
    Tweened* target = new Tweened();
    compare(
        state, [target](int i) { opaque(target)->setFieldByName("alpha", dz::Value(i * 0.5)); },
        [target](int i) { opaque(target)->dizSetAlpha(i * 0.5); });
}
BENCHMARK(writePropertyWithSetter);

void writeInheritedPropertyWithSetter(benchmark::State& state) {
    // A Leaf held as a Tweened pointer: the direct call runs the same setter as before, while the
    // by-name write starts from the Leaf's class.
    Tweened* target = new Leaf();
    compare(
        state, [target](int i) { opaque(target)->setFieldByName("alpha", dz::Value(i * 0.5)); },
        [target](int i) { opaque(target)->dizSetAlpha(i * 0.5); });
}
BENCHMARK(writeInheritedPropertyWithSetter);

void readField(benchmark::State& state) {
    Tweened* target = new Tweened();
    target->x = 3.5;
    // x is a plain field, so this pair compares a by-name read converted with toFloat against a
    // bare member load.
    compare(
        state, [target](int) { benchmark::DoNotOptimize(dz::toFloat(opaque(target)->getFieldByName("x"))); },
        [target](int) { benchmark::DoNotOptimize(opaque(target)->x); });
}
BENCHMARK(readField);

void readPropertyWithGetter(benchmark::State& state) {
    Tweened* target = new Tweened();
    compare(
        state,
        [target](int) { benchmark::DoNotOptimize(dz::toFloat(opaque(target)->getFieldByName("alpha"))); },
        [target](int) { benchmark::DoNotOptimize(opaque(target)->dizGetAlpha()); });
}
BENCHMARK(readPropertyWithGetter);

} // namespace

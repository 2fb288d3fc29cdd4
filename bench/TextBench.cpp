// A 2,000-character field of 25 wrapped paragraphs: laying it out after its text is set, drawing it,
// and both, through the same primitives the program calls.
#include "diz/Loader.h"
#include "dizrt/Function.h"
#include <benchmark/benchmark.h>
#include <string>

namespace {

// Loads the primitive by name with an arity equal to the number of arguments given, then calls it
// with them.
dz::Value call(const char* name, std::initializer_list<dz::Value> args) {
    return dz::call(dz::Value(diz::Loader::load(name, static_cast<int32_t>(args.size()))), args);
}

// Builds lines of 79 characters, each picked at index (size × 7 + i) modulo the 48-character word
// string, plus a newline: 80 characters a line, so 2,000 characters make 25 lines; the first
// character marks the variant so the two texts differ.
std::string sampleText(char variant) {
    const std::string words = "the quick brown fox jumps over a lazy dog while ";
    std::string text;
    while (text.size() < 2000) {
        for (int i = 0; i < 79 && text.size() < 2000; ++i)
            text += words[(text.size() * 7 + i) % words.size()];
        text += '\n';
    }
    text.resize(2000);
    text[0] = variant;
    return text;
}

// A 520 by 420 stage holding one 500 by 400 multiline, word-wrapped field with background and
// border.
struct Scene {
    Scene() {
        stage = call("harness_create_stage", {520, 420});
        field = call("diz_text_field_create", {});
        call("diz_display_object_set_width", {field, 500.0});
        call("diz_display_object_set_height", {field, 400.0});
        call("diz_text_field_set_multiline", {field, true});
        call("diz_text_field_set_word_wrap", {field, true});
        call("diz_text_field_set_background", {field, true});
        call("diz_text_field_set_border", {field, true});
        call("diz_doc_add_child", {stage, field});
    }
    void layOut(const dz::String& text) {
        call("diz_text_field_set_text", {field, text});
        // Reads the line count after setting the text, and DoNotOptimize keeps that read from
        // being dropped.
        benchmark::DoNotOptimize(call("diz_text_field_get_num_lines", {field}));
    }
    void render() { call("harness_render_stage", {stage}); }

    dz::Value stage;
    dz::Value field;
    dz::String texts[2] = {dz::String(sampleText('A')), dz::String(sampleText('B'))};
};

void BM_TextLayout(benchmark::State& state) {
    Scene scene;
    size_t i = 0;
    for (auto _ : state)
        scene.layOut(scene.texts[++i % 2]);
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);

void BM_TextRender(benchmark::State& state) {
    Scene scene;
    // Laid out once before timing, so the timed loop measures drawing alone.
    scene.layOut(scene.texts[0]);
    for (auto _ : state)
        scene.render();
}
BENCHMARK(BM_TextRender)->Unit(benchmark::kMicrosecond);

void BM_TextLayoutAndRender(benchmark::State& state) {
    Scene scene;
    size_t i = 0;
    for (auto _ : state) {
        scene.layOut(scene.texts[++i % 2]);
        scene.render();
    }
}
BENCHMARK(BM_TextLayoutAndRender)->Unit(benchmark::kMicrosecond);

} // namespace

#pragma once
#include "text/Format.h"
#include <cstdint>
#include <vector>

namespace diz::text {

// The formats of a text's characters as consecutive runs; neighbouring runs always differ.
class FormatRuns {
public:
    struct Run {
        int32_t begin;
        int32_t end;
        Format format;
    };

    void reset(int32_t length, const Format& format);
    // Adds `count` characters of one format at the end.
    void append(int32_t count, const Format& format);
    void insert(int32_t at, int32_t count, const Format& format);
    void erase(int32_t begin, int32_t end);
    // Applies the patch's character attributes to [begin, end) and its paragraph attributes to
    // [paragraphBegin, paragraphEnd).
    void apply(const FormatPatch& patch, int32_t begin, int32_t end, int32_t paragraphBegin,
               int32_t paragraphEnd);

    const std::vector<Run>& runs() const { return runs_; }
    int32_t length() const { return runs_.empty() ? 0 : runs_.back().end; }
    // The format of one character; the index must be inside the text.
    const Format& at(int32_t index) const;

private:
    template <class Change> void change(int32_t begin, int32_t end, Change change);
    size_t splitAt(int32_t index);
    void shift(size_t from, int32_t by);
    void mergeNeighbours();

    std::vector<Run> runs_;
};

} // namespace diz::text

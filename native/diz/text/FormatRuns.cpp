/*
 * Keeps the format of every character as a sorted list of half-open runs that cover 0 to length()
 * with no gaps. Edits split runs at their boundaries with splitAt, change or remove whole runs,
 * shift the runs that follow, and then mergeNeighbours drops empty runs and joins equal
 * neighbours. at() and splitAt both find a run by binary search on run ends, which relies on the
 * runs staying sorted and contiguous.
 */
#include "text/FormatRuns.h"
#include <algorithm>

namespace diz::text {

// Zero or negative length leaves no runs at all, so length() answers 0.
void FormatRuns::reset(int32_t length, const Format& format) {
    runs_.clear();
    if (length > 0) runs_.push_back({0, length, format});
}

void FormatRuns::append(int32_t count, const Format& format) {
    if (count <= 0) return;
    // Extending the last run when the format is the same keeps neighbouring runs distinct without
    // a merge pass.
    if (!runs_.empty() && runs_.back().format == format) {
        runs_.back().end += count;
        return;
    }
    int32_t begin = length();
    runs_.push_back({begin, begin + count, format});
}

void FormatRuns::insert(int32_t at, int32_t count, const Format& format) {
    if (count <= 0) return;
    // An out-of-range position is clamped, so inserting at -5 inserts at the start and inserting
    // past the end appends.
    at = std::clamp(at, 0, length());
    size_t index = splitAt(at);
    // Runs from the split point onwards move right by count first, so the new run fits into the
    // gap at [at, at + count).
    shift(index, count);
    runs_.insert(runs_.begin() + index, Run{at, at + count, format});
    mergeNeighbours();
}

void FormatRuns::erase(int32_t begin, int32_t end) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    if (begin == end) return;
    // The begin split comes first; the end split only inserts after it, so `first` stays a valid
    // index. For example, runs [0,10) erased over [3,6) become [0,3),[3,6),[6,10), the middle run
    // is removed, and [6,10) shifts back to [3,7).
    size_t first = splitAt(begin);
    size_t last = splitAt(end);
    runs_.erase(runs_.begin() + first, runs_.begin() + last);
    shift(first, begin - end);
    mergeNeighbours();
}

void FormatRuns::apply(const FormatPatch& patch, int32_t begin, int32_t end, int32_t paragraphBegin,
                       int32_t paragraphEnd) {
    // Character attributes go to exactly [begin, end); paragraph attributes go to the wider
    // paragraph range only when the patch has any.
    change(begin, end, [&](Format& f) { patch.applyCharactersTo(f); });
    if (patch.hasParagraphAttributes())
        change(paragraphBegin, paragraphEnd, [&](Format& f) { patch.applyParagraphTo(f); });
    // Splitting can leave neighbours with equal formats, for example when the patch changes
    // nothing, so they are joined again here.
    mergeNeighbours();
}

template <class Change> void FormatRuns::change(int32_t begin, int32_t end, Change change) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    if (begin == end) return;
    size_t first = splitAt(begin);
    size_t last = splitAt(end);
    for (size_t i = first; i < last; ++i)
        change(runs_[i].format);
}

// Finds the first run whose end lies past index; an index at or past the end falls back to the
// last run's format.
const Format& FormatRuns::at(int32_t index) const {
    auto it = std::upper_bound(runs_.begin(), runs_.end(), index,
                               [](int32_t i, const Run& r) { return i < r.end; });
    return it == runs_.end() ? runs_.back().format : it->format;
}

// Makes a run start at `index` and answers its position (the run count when index is the end).
size_t FormatRuns::splitAt(int32_t index) {
    auto it = std::upper_bound(runs_.begin(), runs_.end(), index,
                               [](int32_t i, const Run& r) { return i < r.end; });
    // An index at or past the end needs no split, so the run count is answered.
    if (it == runs_.end()) return runs_.size();
    size_t position = it - runs_.begin();
    if (it->begin == index) return position;
    // A run [0,5) split at 3 becomes [0,3) and [3,5), and position + 1 is answered as the index of
    // the new run.
    Run tail{index, it->end, it->format};
    it->end = index;
    runs_.insert(runs_.begin() + position + 1, std::move(tail));
    return position + 1;
}

void FormatRuns::shift(size_t from, int32_t by) {
    for (size_t i = from; i < runs_.size(); ++i) {
        runs_[i].begin += by;
        runs_[i].end += by;
    }
}

// Compacts the vector in place: empty runs are dropped, and a run with the same format as the last
// kept run extends that run's end.
void FormatRuns::mergeNeighbours() {
    size_t kept = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].begin == runs_[i].end) continue;
        if (kept > 0 && runs_[kept - 1].format == runs_[i].format) {
            runs_[kept - 1].end = runs_[i].end;
        } else {
            if (kept != i) runs_[kept] = std::move(runs_[i]);
            ++kept;
        }
    }
    runs_.resize(kept);
}

} // namespace diz::text

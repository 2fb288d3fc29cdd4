#pragma once
#include "diz/display/InteractiveObject.h"
#include <gc/gc_allocator.h>
#include <utility>
#include <vector>

namespace diz::display {

// A short list of interactive objects kept in place. Event walks and input chains are made many times a
// second and are mostly short, so they stay on the machine stack (which the collector scans) and a walk
// allocates nothing; only a long one spills into collected memory.
class InteractiveStack {
public:
    InteractiveStack() = default;
    InteractiveStack(const InteractiveStack&) = delete;
    InteractiveStack& operator=(const InteractiveStack&) = delete;

    void push(InteractiveObject* object) {
        if (size_ < inlineCapacity)
            inline_[size_] = object;
        else
            overflow_.push_back(object);
        ++size_;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    InteractiveObject* operator[](size_t i) const {
        return i < inlineCapacity ? inline_[i] : overflow_[i - inlineCapacity];
    }
    void reverse() {
        for (size_t i = 0, j = size_; i + 1 < j; ++i, --j)
            std::swap(at(i), at(j - 1));
    }

private:
    InteractiveObject*& at(size_t i) {
        return i < inlineCapacity ? inline_[i] : overflow_[i - inlineCapacity];
    }

    static constexpr size_t inlineCapacity = 32;
    InteractiveObject* inline_[inlineCapacity];
    std::vector<InteractiveObject*, gc_allocator<InteractiveObject*>> overflow_;
    size_t size_ = 0;
};

} // namespace diz::display

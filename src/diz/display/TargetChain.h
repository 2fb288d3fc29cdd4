#pragma once
#include "diz/display/InteractiveObject.h"
#include "diz/display/NativeStageEvent.h"
#include "diz/display/Stage.h"
#include <gc/gc_allocator.h>
#include <vector>

namespace diz::display {

// The interactive objects from the stage in to the object a record names, outermost first. Input
// records arrive many times a second and most chains are short, so a chain stays on the machine stack
// (which the collector scans) and becomes a collected list only when a stage or touch keeps it.
class TargetChain {
public:
    TargetChain() = default;
    TargetChain(const TargetChain&) = delete;
    TargetChain& operator=(const TargetChain&) = delete;

    // The chain of the object with the record's "id"; empty when no object of the stage's tree has it.
    static void ofRecord(Stage& stage, dz::Object* record, TargetChain& chain) {
        DisplayObject* found = stage.dizFindByID(NativeStageEvent::intField(record, "id"));
        for (DisplayObject* object = found; object; object = object->dizParent)
            if (InteractiveObject* stop = object->dizAsInteractiveObject()) chain.push(stop);
        chain.reverse();
    }
    // A chain handed in as a list (null elements are left out).
    static void ofList(Stage::ObjectList* list, TargetChain& chain) {
        if (list)
            for (InteractiveObject* object : list->items)
                if (object) chain.push(object);
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    InteractiveObject* operator[](size_t i) const {
        return i < inlineCapacity ? inline_[i] : overflow_[i - inlineCapacity];
    }
    // The innermost object, or null.
    InteractiveObject* target() const { return size_ ? (*this)[size_ - 1] : nullptr; }
    Stage::ObjectList* toList() const {
        auto* list = new Stage::ObjectList();
        list->items.reserve(size_);
        for (size_t i = 0; i < size_; ++i)
            list->items.push_back((*this)[i]);
        return list;
    }

private:
    void push(InteractiveObject* object) {
        if (size_ < inlineCapacity)
            inline_[size_] = object;
        else
            overflow_.push_back(object);
        ++size_;
    }
    InteractiveObject*& at(size_t i) {
        return i < inlineCapacity ? inline_[i] : overflow_[i - inlineCapacity];
    }
    void reverse() {
        for (size_t i = 0, j = size_; i + 1 < j; ++i, --j)
            std::swap(at(i), at(j - 1));
    }

    static constexpr size_t inlineCapacity = 32;
    InteractiveObject* inline_[inlineCapacity];
    std::vector<InteractiveObject*, gc_allocator<InteractiveObject*>> overflow_;
    size_t size_ = 0;
};

// How many leading positions two chains share, by identity.
template <class A, class B> size_t commonLength(const A& a, const B& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

} // namespace diz::display

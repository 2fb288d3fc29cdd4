#pragma once
#include "diz/display/InteractiveStack.h"
#include "diz/display/NativeStageEvent.h"
#include "diz/display/Stage.h"

namespace diz::display {

// The interactive objects from the stage in to the object a record names, outermost first. Input
// records arrive many times a second, so a chain stays in place and becomes a collected list only when a
// stage or touch keeps it.
class TargetChain {
public:
    TargetChain() = default;
    TargetChain(const TargetChain&) = delete;
    TargetChain& operator=(const TargetChain&) = delete;

    // The chain of the object with the record's "id"; empty when no object of the stage's tree has it.
    static void ofRecord(Stage& stage, dz::Object* record, TargetChain& chain) {
        DisplayObject* found = stage.dizFindByID(NativeStageEvent::intField(record, "id"));
        for (DisplayObject* object = found; object; object = object->dizParent)
            if (InteractiveObject* stop = object->dizAsInteractiveObject()) chain.objects_.push(stop);
        chain.objects_.reverse();
    }
    // A chain handed in as a list (null elements are left out).
    static void ofList(Stage::ObjectList* list, TargetChain& chain) {
        if (list)
            for (InteractiveObject* object : list->items)
                if (object) chain.objects_.push(object);
    }

    size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    InteractiveObject* operator[](size_t i) const { return objects_[i]; }
    // The innermost object, or null.
    InteractiveObject* target() const { return empty() ? nullptr : objects_[size() - 1]; }
    Stage::ObjectList* toList() const {
        auto* list = new Stage::ObjectList();
        list->items.reserve(size());
        for (size_t i = 0; i < size(); ++i)
            list->items.push_back(objects_[i]);
        return list;
    }

private:
    InteractiveStack objects_;
};

// How many leading positions two chains share, by identity.
template <class A, class B> size_t commonLength(const A& a, const B& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

} // namespace diz::display

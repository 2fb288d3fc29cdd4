/*
 * Arrays for the runtime's object model. Code that does not know the element type uses ArrayBase,
 * which gives indexed access, growth and splicing through Value. Array<T> keeps typed elements in
 * a CollectedVector and converts with fromValue and toValue on each such call, while typed code
 * can reach the elements directly through operator[] and items.
 */
#pragma once
#include "CollectedAllocator.h"
#include "Object.h"
#include <algorithm>

namespace dz {

template <class T> T fromValue(const Value& v);
template <class T> Value toValue(const T& v);

// An array of any element type, reached by name through "length", "push" and "splice".
class ArrayBase : public Object {
public:
    const ClassInfo* classInfo() const override;
    virtual int32_t length() const = 0;
    virtual Value get(int32_t index) const = 0;
    virtual void set(int32_t index, const Value& value) = 0;
    virtual void push(const Value& value) = 0;
    // Removes `count` elements from `start` (clamped to the array) and returns them as a new array.
    virtual ArrayBase* splice(int32_t start, int32_t count) = 0;
    String toString() override;

    static const ClassInfo info;
};

template <class T> class Array final : public ArrayBase {
public:
    using Storage = CollectedVector<T>;

    Array() = default;
    Array(std::initializer_list<T> items) : items(items) {}

    int32_t length() const override { return static_cast<int32_t>(items.size()); }
    Value get(int32_t index) const override {
        // A read out of range, negative indexes included, gives an empty Value.
        return index >= 0 && index < length() ? toValue<T>(items[index]) : Value();
    }
    void set(int32_t index, const Value& value) override {
        // Negative indexes are ignored. An index past the end grows the array, so set(5) on a
        // length of 2 gives length 6 with default elements between.
        if (index < 0) return;
        if (index >= length()) items.resize(index + 1);
        items[index] = fromValue<T>(value);
    }
    void push(const Value& value) override { items.push_back(fromValue<T>(value)); }
    ArrayBase* splice(int32_t start, int32_t count) override {
        auto* removed = new Array<T>();
        // A negative start counts from the end. On length 5, a start of -2 becomes 3 and a count
        // of 10 is cut to 2, which removes the last two elements.
        if (start < 0) start = std::max(0, length() + start);
        start = std::min(start, length());
        count = std::clamp(count, 0, length() - start);
        removed->items.assign(items.begin() + start, items.begin() + start + count);
        items.erase(items.begin() + start, items.begin() + start + count);
        return removed;
    }

    // Unlike get, there is no bounds check.
    T& operator[](size_t i) { return items[i]; }
    const T& operator[](size_t i) const { return items[i]; }
    size_t size() const { return items.size(); }

    Storage items;
};

using ValueArray = Array<Value>;
using IntArray = Array<int32_t>;
using FloatArray = Array<double>;
using StringArray = Array<String>;

} // namespace dz

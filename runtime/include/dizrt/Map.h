#pragma once
#include "Object.h"
#include <functional>
#include <gc/gc_allocator.h>
#include <list>
#include <map>

namespace dz {

struct StringLess {
    bool operator()(const String& a, const String& b) const { return a.view() < b.view(); }
};

// A string-keyed map held by the collector.
template <class V> class StringMap final : public Object {
public:
    using Storage = std::map<String, V, StringLess, gc_allocator<std::pair<const String, V>>>;
    V* find(const String& key) {
        auto it = items.find(key);
        return it == items.end() ? nullptr : &it->second;
    }
    void set(const String& key, const V& value) { items[key] = value; }
    bool remove(const String& key) { return items.erase(key) > 0; }
    Storage items;
};

// An integer-keyed map held by the collector.
template <class V> class IntMap final : public Object {
public:
    using Storage = std::map<int32_t, V, std::less<int32_t>, gc_allocator<std::pair<const int32_t, V>>>;
    V* find(int32_t key) {
        auto it = items.find(key);
        return it == items.end() ? nullptr : &it->second;
    }
    void set(int32_t key, const V& value) { items[key] = value; }
    bool remove(int32_t key) { return items.erase(key) > 0; }
    Storage items;
};

// A linked list held by the collector; insertion at the front is what the URL loads rely on.
template <class V> class List final : public Object {
public:
    using Storage = std::list<V, gc_allocator<V>>;
    void pushFront(const V& value) { items.push_front(value); }
    void pushBack(const V& value) { items.push_back(value); }
    bool empty() const { return items.empty(); }
    Storage items;
};

} // namespace dz

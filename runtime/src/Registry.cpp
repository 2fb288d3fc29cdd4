/*
 * Holds the classes by dotted name, the order they were registered in, and a process-wide table
 * that interns names as small integer ids. Registering a name again replaces the earlier record
 * and moves it to the end of the order. bootRegisteredClasses runs boot hooks from the last
 * registered class to the first. Class-level fields are reached through an empty instance made for
 * each access.
 */
#include "dizrt/Registry.h"
#include "dizrt/PlainAllocator.h"
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace dz {

namespace {

// Class records are constant statics, so plain containers may hold their addresses. The sequences
// live in plain memory: their blocks would otherwise point one past their end at collected objects.
std::map<std::string, const ClassInfo*, std::less<>>& registry() {
    static std::map<std::string, const ClassInfo*, std::less<>> classes;
    return classes;
}

PlainVector<const ClassInfo*>& registrationOrder() {
    static PlainVector<const ClassInfo*> order;
    return order;
}

// A deque keeps every name at one address, so the views that nameOf hands out stay valid.
struct Names {
    std::mutex lock;
    std::map<std::string, int32_t, std::less<>> ids;
    std::deque<std::string, PlainAllocator<std::string>> names;
};

Names& interned() {
    static Names table;
    return table;
}

} // namespace

void registerClass(const ClassInfo* info) {
    auto [it, inserted] = registry().try_emplace(info->dottedName, info);
    // On re-registration the old record is dropped from the order before the new one is appended,
    // so each name appears in the order once.
    if (!inserted) {
        std::erase(registrationOrder(), it->second);
        it->second = info;
    }
    registrationOrder().push_back(info);
}

const ClassInfo* findClass(std::string_view dottedName) {
    auto it = registry().find(dottedName);
    return it == registry().end() ? nullptr : it->second;
}

void bootRegisteredClasses() {
    // The walk works on a copy, so a boot hook that registers classes does not disturb it.
    auto order = registrationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->boot) (*it)->boot();
}

Object* createEmptyInstance(const ClassInfo* info) {
    return info && info->createEmpty ? info->createEmpty() : nullptr;
}

Object* createInstance(const ClassInfo* info, std::span<const Value> args) {
    return info && info->createWithArgs ? info->createWithArgs(args) : nullptr;
}

Value getClassField(const ClassInfo* info, std::string_view name) {
    // A fresh empty instance is made on each call. A class without createEmpty reads as null, and
    // a write to it returns the value unchanged.
    Object* empty = createEmptyInstance(info);
    return empty ? empty->getFieldByName(name) : Value();
}

Value setClassField(const ClassInfo* info, std::string_view name, const Value& value) {
    Object* empty = createEmptyInstance(info);
    return empty ? empty->setFieldByName(name, value) : value;
}

// Ids are dense and start at 0 in first-seen order: the first name gets 0, the next new name 1,
// and a repeated name gets its old id.
int32_t nameId(std::string_view name) {
    Names& table = interned();
    std::lock_guard guard(table.lock);
    auto it = table.ids.find(name);
    if (it != table.ids.end()) return it->second;
    auto id = static_cast<int32_t>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

std::string_view nameOf(int32_t id) {
    Names& table = interned();
    std::lock_guard guard(table.lock);
    // An id out of range, including a negative one, gives an empty view.
    return id >= 0 && static_cast<size_t>(id) < table.names.size() ? std::string_view(table.names[id])
                                                                   : std::string_view();
}

} // namespace dz

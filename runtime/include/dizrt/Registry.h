#pragma once
#include "Object.h"

namespace dz {

// The class registry: dotted name to class record. Registering a name again replaces the record.
void registerClass(const ClassInfo* info);
const ClassInfo* findClass(std::string_view dottedName);
// Every registered class's boot, in the reverse of registration order.
void bootRegisteredClasses();

// By-name access on a class record: an empty instance answers; an interface reads null, ignores writes.
Value getClassField(const ClassInfo* info, std::string_view name);
Value setClassField(const ClassInfo* info, std::string_view name, const Value& value);

Object* createEmptyInstance(const ClassInfo* info);
Object* createInstance(const ClassInfo* info, std::span<const Value> args);

// Interned numeric identifiers of names, for the native side's field access. An unknown id names
// nothing: the empty name, which no member has.
int32_t nameId(std::string_view name);
std::string_view nameOf(int32_t id);

} // namespace dz

#pragma once
#include "Value.h"
#include <gc/gc_cpp.h>
#include <span>
#include <string_view>

namespace dz {

class Object;
class Function;
struct ClassInfo;

enum class MemberKind : uint8_t { StaticField, StaticOp, Field, Property, Method };

enum MemberFlags : uint8_t {
    Listed = 1,    // appears in the field list
    Reference = 2, // storage may hold a collected reference (reported by the mark hooks)
    NoWrite = 4,   // writes pass on to the base class (enumeration members)
};

using ReadFn = Value (*)(Object* self);
using WriteFn = void (*)(Object* self, const Value& value);
using CallFn = Value (*)(Object* self, std::span<const Value> args);

// One member of a class's by-name table. A property owns its name: `read` is its getter or, without
// one, its storage; `write` is its setter or, without one, its storage (or nothing at all).
struct Member {
    std::string_view name;
    MemberKind kind;
    uint8_t flags;
    ReadFn read;
    WriteFn write;
    CallFn call;
    ReadFn storage = nullptr; // the storage field itself, for the collector's mark hooks
};

// Tag for the constructors that make an instance with every field zero, without running the real one.
struct EmptyTag {};

// One entry of a class's lookup index: a member and the first eight bytes of its name as one word.
struct MemberIndexEntry {
    uint64_t head;
    const Member* member;
};

struct ClassInfo {
    const char* dottedName;
    const ClassInfo* base; // null: the root object class
    std::span<const Member> members;
    Object* (*createEmpty)();
    Object* (*createWithArgs)(std::span<const Value> args);
    bool (*isInstance)(const Object* object);
    void (*boot)();
    std::span<const std::string_view> enumMembers; // non-empty only for enumerations
    bool isInterface = false;

    // Filled at the first lookup: the members of this class and of its bases ordered by name length,
    // and where each length starts (the last entry is the end).
    mutable const MemberIndexEntry* byLength = nullptr;
    mutable uint16_t lengthStart[67] = {};

    // The class's own member of that name, or null (bases are not asked).
    const Member* find(std::string_view name) const;
    std::string_view shortName() const;
    bool isEnum() const { return !enumMembers.empty(); }
};

// The root of every engine and game object. Collected; never finalised.
class Object : public gc {
public:
    Object() = default;
    explicit Object(EmptyTag) {}
    virtual ~Object() = default;
    virtual const ClassInfo* classInfo() const { return nullptr; }

    // By-name access through the class table (Records override these).
    virtual Value getFieldByName(std::string_view name);
    virtual Value setFieldByName(std::string_view name, const Value& value);
    virtual void listFieldNames(class ArrayBase* names);
    // Numeric read by interned identifier, for the native side.
    virtual double getNumberById(int32_t id);

    // Text form; the root prints the short class name.
    virtual String toString();

    // The object as a function value, or null; cheaper than a dynamic cast on every call.
    virtual Function* asFunction() { return nullptr; }
};

// The class-table engine, usable from a class's own overrides.
Value readMember(Object* self, const ClassInfo* info, std::string_view name);
Value writeMember(Object* self, const ClassInfo* info, std::string_view name, const Value& value);

// Reports each non-null reference field of `self` (constant strings excluded), then its bases'.
using ReferenceReporter = void (*)(const Value& value, void* context);
void markReferences(Object* self, ReferenceReporter report, void* context);
void markClassReferences(const ClassInfo* info, ReferenceReporter report, void* context);

bool isInstanceOf(const Object* object, const ClassInfo* info);

} // namespace dz

// Declares a class's record inside its body; the record is defined with DZ_DEFINE_CLASS (Members.h).
#define DZ_CLASS(C)                                                                                          \
public:                                                                                                      \
    static const ::dz::ClassInfo info;                                                                       \
    const ::dz::ClassInfo* classInfo() const override { return &info; }

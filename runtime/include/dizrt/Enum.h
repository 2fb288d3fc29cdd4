/*
 * Gives engine enumerations a runtime form and generates, through macros, one C++ struct per
 * enumeration whose static pointers hold its shared values. DZ_ENUM declares the struct.
 * DZ_DEFINE_ENUM builds the member names, a table that exposes each value as a read-only static
 * field, the class record, and a boot function that fills the statics from bootEnum. Each value is
 * an EnumValue whose class record is the enumeration's own, so a single C++ class serves every
 * enumeration, and the generated membership test compares that record pointer.
 */
#pragma once
#include "Array.h"
#include "Members.h"
#include "Object.h"

namespace dz {

// One value of an engine enumeration: tag, parameters (null or a list) and index.
class EnumValue final : public Object {
public:
    EnumValue(const ClassInfo* enumeration, String tag, ArrayBase* params, int32_t index)
        : enumeration(enumeration), tag(tag), params(params), index(index) {}
    // The one-argument form leaves the tag empty, the parameters null and the index at -1.
    explicit EnumValue(const ClassInfo* enumeration) : enumeration(enumeration), index(-1) {}

    // This answers the enumeration's record rather than a shared EnumValue record, which is what
    // lets the generated membership test tell one enumeration from another.
    const ClassInfo* classInfo() const override { return enumeration; }
    String toString() override;
    // "CapsStyle.ROUND": what the native side reads when it takes the value as plain text.
    String qualifiedName() const;

    const ClassInfo* enumeration;
    String tag;
    // Null when the value carries no parameters; otherwise the list given at creation.
    ArrayBase* params = nullptr;
    // Position among the enumeration's members, or -1 for a value made from the record alone.
    int32_t index;
};

// Creation by member name or by position; both take the parameter list, which may be null.
EnumValue* createEnum(const ClassInfo* enumeration, const String& name, ArrayBase* params);
EnumValue* createEnumIndex(const ClassInfo* enumeration, int32_t index, ArrayBase* params);
int32_t enumIndex(const EnumValue* value);
bool enumEq(const EnumValue* a, const EnumValue* b);

// Makes the shared member values of an enumeration into its statics, in declaration order.
void bootEnum(const ClassInfo* enumeration, EnumValue** statics);

// The empty-creation entry that DZ_DEFINE_ENUM puts into each enumeration's record.
Object* createEmptyEnumValue(const ClassInfo* enumeration);

} // namespace dz

// Forces one more rescan, so that a forwarded __VA_ARGS__ is split into separate arguments before
// the next macro receives them.
#define DZ_ENUM_EXPAND(x) x
// One generator per use, applied to each member name: the name as a string with its comma, the
// address of the static, the static's declaration, and a read-only static-field entry.
#define DZ_ENUM_STR(E, x) #x,
#define DZ_ENUM_PTR(E, x) &E::x,
#define DZ_ENUM_STATIC_DECL(E, x) static inline ::dz::EnumValue* x = nullptr;
#define DZ_ENUM_MEMBER(E, x) ::dz::staticFieldMember<&E::x>(#x, ::dz::NoWrite),
// Each DZ_ENUM_FE_n applies m to its first name and hands the rest to DZ_ENUM_FE_(n-1), so the
// chain stops at sixteen names.
#define DZ_ENUM_FE_1(m, E, x) m(E, x)
#define DZ_ENUM_FE_2(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_1(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_3(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_2(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_4(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_3(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_5(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_4(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_6(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_5(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_7(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_6(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_8(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_7(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_9(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_8(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_10(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_9(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_11(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_10(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_12(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_11(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_13(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_12(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_14(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_13(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_15(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_14(m, E, __VA_ARGS__))
#define DZ_ENUM_FE_16(m, E, x, ...) m(E, x) DZ_ENUM_EXPAND(DZ_ENUM_FE_15(m, E, __VA_ARGS__))
// The names push the list of step macros to the right, so N lands on the macro matching the count.
// With three names, _4 to _16 take DZ_ENUM_FE_16 to DZ_ENUM_FE_4, and N is DZ_ENUM_FE_3.
#define DZ_ENUM_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, N, ...) N
// The picked step macro is then applied to (m, E, names), which expands m once per name in
// declaration order.
#define DZ_ENUM_FOR_EACH(m, E, ...)                                                                          \
    DZ_ENUM_EXPAND(DZ_ENUM_PICK(__VA_ARGS__, DZ_ENUM_FE_16, DZ_ENUM_FE_15, DZ_ENUM_FE_14, DZ_ENUM_FE_13, DZ_ENUM_FE_12, DZ_ENUM_FE_11, DZ_ENUM_FE_10, DZ_ENUM_FE_9, DZ_ENUM_FE_8, DZ_ENUM_FE_7, DZ_ENUM_FE_6, DZ_ENUM_FE_5, DZ_ENUM_FE_4, DZ_ENUM_FE_3, DZ_ENUM_FE_2, DZ_ENUM_FE_1)(m, E, __VA_ARGS__))

// Declares an enumeration class in a header: DZ_ENUM(CapsStyle, ROUND, NONE, SQUARE). Its members are
// null until DZ_DEFINE_ENUM's boot has run.
#define DZ_ENUM(E, ...)                                                                                      \
    struct E {                                                                                               \
        DZ_ENUM_FOR_EACH(DZ_ENUM_STATIC_DECL, E, __VA_ARGS__)                                                   \
        static const ::dz::ClassInfo info;                                                                   \
        static void boot();                                                                                  \
    };

// Defines it in a source file: DZ_DEFINE_ENUM(CapsStyle, "diz.display.CapsStyle", ROUND, NONE, SQUARE).
#define DZ_DEFINE_ENUM(E, dotted, ...)                                                                       \
    namespace E##_enum {                                                                                     \
    static constexpr std::string_view names[] = {DZ_ENUM_FOR_EACH(DZ_ENUM_STR, E, __VA_ARGS__)};                \
    }                                                                                                        \
    static constexpr ::dz::Member E##_enumMembers[] = {                                                      \
        DZ_ENUM_FOR_EACH(DZ_ENUM_MEMBER, E, __VA_ARGS__)};                   \
    static ::dz::Object* E##_createEmpty() { return ::dz::createEmptyEnumValue(&E::info); }                  \
    constinit const ::dz::ClassInfo E::info{dotted,                                                          \
                                            nullptr,                                                         \
                                            E##_enumMembers,                                                 \
                                            &E##_createEmpty,                                                \
                                            nullptr,                                                         \
                                            [](const ::dz::Object* o) { return o && o->classInfo() == &E::info; }, \
                                            &E::boot,                                                        \
                                            E##_enum::names};                                                \
    void E::boot() {                                                                                         \
        ::dz::EnumValue** statics[] = {DZ_ENUM_FOR_EACH(DZ_ENUM_PTR, E, __VA_ARGS__)};      \
        ::dz::EnumValue* made[std::size(statics)];                                                           \
        ::dz::bootEnum(&E::info, made);                                                                      \
        for (size_t i = 0; i < std::size(statics); ++i) *statics[i] = made[i];                               \
    }

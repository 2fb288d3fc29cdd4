/*
 * Builds by-name member entries and class records at compile time from C++ member pointers. Small
 * traits split a pointer type into its class, field type, result and argument tuple. Template
 * thunks instantiated per pointer convert through fromValue and toValue to read, write or call.
 * Builder functions pack a name, kind, flags and those thunks into a Member, and makeClassInfo
 * adds the creation functions and membership test. The macros at the end are how classes write
 * their tables and records.
 */
#pragma once
#include "Convert.h"
#include <tuple>
#include <type_traits>
#include <utility>

// Declarative by-name member tables. A class declares DZ_CLASS(C) in its body, lists its members in a
// DZ_MEMBERS(C) table in its source (in the field-list order it documents) and defines its record with
// DZ_DEFINE_CLASS. The generic engine in Object.cpp answers reads, writes and field lists from it.

namespace dz {

// Strips references and const, so a `const String&` parameter is converted as String.
template <class T> using Bare = std::remove_cvref_t<T>;

template <class M> struct MemberPtr;
// Splits a data-member pointer into its owning class and field type.
template <class C, class T> struct MemberPtr<T C::*> {
    using Class = C;
    using Type = T;
};

template <class F> struct MethodPtr;
// Splits a method pointer into class, result and bare argument tuple; const methods reuse the same
// split.
template <class C, class R, class... A> struct MethodPtr<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<Bare<A>...>;
};
template <class C, class R, class... A> struct MethodPtr<R (C::*)(A...) const> : MethodPtr<R (C::*)(A...)> {};

template <class F> struct FunctionPtr;
// The same split for free or static functions, used by static operations.
template <class R, class... A> struct FunctionPtr<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<Bare<A>...>;
};

template <class Tuple, class F, size_t... I>
decltype(auto) applyConverted([[maybe_unused]] std::span<const Value> args, F&& f, std::index_sequence<I...>) {
    return f(fromValue<std::tuple_element_t<I, Tuple>>(arg(args, I))...);
}

// A void result becomes the null value; any other result is converted by its bare type.
template <class Tuple, class F> Value invokeConverted(std::span<const Value> args, F&& f) {
    constexpr size_t n = std::tuple_size_v<Tuple>;
    using R = decltype(applyConverted<Tuple>(args, f, std::make_index_sequence<n>{}));
    if constexpr (std::is_void_v<R>) {
        applyConverted<Tuple>(args, f, std::make_index_sequence<n>{});
        return Value();
    } else {
        return toValue<Bare<R>>(applyConverted<Tuple>(args, f, std::make_index_sequence<n>{}));
    }
}

template <auto F> Value readField(Object* o) {
    using P = MemberPtr<decltype(F)>;
    // The static_cast assumes the engine only passes objects of the pointer's class.
    return toValue<typename P::Type>(static_cast<typename P::Class*>(o)->*F);
}
template <auto F> void writeField(Object* o, const Value& v) {
    using P = MemberPtr<decltype(F)>;
    static_cast<typename P::Class*>(o)->*F = fromValue<typename P::Type>(v);
}
template <auto G> Value readGetter(Object* o) {
    using P = MethodPtr<decltype(G)>;
    return toValue<Bare<typename P::Result>>((static_cast<typename P::Class*>(o)->*G)());
}
// The setter's first parameter type decides how the written value is converted.
template <auto S> void writeSetter(Object* o, const Value& v) {
    using P = MethodPtr<decltype(S)>;
    using Arg = std::tuple_element_t<0, typename P::Args>;
    (static_cast<typename P::Class*>(o)->*S)(fromValue<Arg>(v));
}
// The write target of properties with neither setter nor storage: the write is accepted and
// dropped.
inline void writeNowhere(Object*, const Value&) {}

template <auto M> Value callMethod(Object* self, std::span<const Value> args) {
    using P = MethodPtr<decltype(M)>;
    auto* target = static_cast<typename P::Class*>(self);
    // The object is captured once, and each converted argument is passed to the method on it.
    return invokeConverted<typename P::Args>(args, [target](auto&&... a) { return (target->*M)(a...); });
}
// Static operations ignore the object slot, so the engine passes null there.
template <auto F> Value callStatic(Object*, std::span<const Value> args) {
    using P = FunctionPtr<decltype(F)>;
    return invokeConverted<typename P::Args>(args, [](auto&&... a) { return F(a...); });
}
// S points to a static variable; its type, and hence the conversion, comes from dereferencing it.
template <auto S> Value readStatic(Object*) { return toValue<Bare<decltype(*S)>>(*S); }
template <auto S> void writeStatic(Object*, const Value& v) { *S = fromValue<Bare<decltype(*S)>>(v); }

template <class T> constexpr uint8_t referenceFlag() { return holdsReference<T> ? Reference : 0; }

// Field lists leave out fields of function type; such fields are declared as `Function*` (or a class
// derived from it) so the table can tell them from fields of any value.
template <class T>
inline constexpr bool isFunctionField =
    std::is_pointer_v<T> && std::is_base_of_v<Function, std::remove_pointer_t<T>>;

// Function-typed fields lose Listed but keep Reference: a Function* field declared with DZ_FIELD
// is readable and writable by name yet left out of field lists.
template <class T> constexpr uint8_t listedFlag(uint8_t flags) {
    return isFunctionField<T> ? uint8_t(flags & ~Listed) : flags;
}

template <auto F> constexpr Member fieldMember(std::string_view name, uint8_t flags) {
    using T = typename MemberPtr<decltype(F)>::Type;
    // The read thunk fills both the read slot and the final storage-read slot.
    return {name, MemberKind::Field, uint8_t(listedFlag<T>(flags) | referenceFlag<T>()), &readField<F>,
            &writeField<F>, nullptr, &readField<F>};
}

// A property: getter or storage for reads, setter or storage (or nothing) for writes. A property
// with a storage field is listed under its name.
template <auto Getter, auto Setter, auto Storage> constexpr Member propertyMember(std::string_view name) {
    // A missing accessor is passed as nullptr, whose type std::nullptr_t is what these tests
    // detect.
    constexpr bool hasGetter = !std::is_null_pointer_v<decltype(Getter)>;
    constexpr bool hasSetter = !std::is_null_pointer_v<decltype(Setter)>;
    constexpr bool hasStorage = !std::is_null_pointer_v<decltype(Storage)>;
    ReadFn read = nullptr;
    ReadFn storage = nullptr;
    WriteFn write = &writeNowhere;
    uint8_t flags = 0;
    if constexpr (hasGetter) read = &readGetter<Getter>;
    if constexpr (hasStorage) {
        storage = &readField<Storage>;
        // Storage fills whichever accessor is missing. A getter with storage and no setter reads
        // through the getter and writes straight into the storage field.
        if constexpr (!hasGetter) read = storage;
        if constexpr (!hasSetter) write = &writeField<Storage>;
        using T = typename MemberPtr<decltype(Storage)>::Type;
        // Flags are set only when there is storage, so pure accessors are unlisted and carry no
        // Reference flag.
        flags = listedFlag<T>(Listed) | referenceFlag<T>();
    }
    // A setter, when present, replaces any storage write chosen above.
    if constexpr (hasSetter) write = &writeSetter<Setter>;
    return {name, MemberKind::Property, flags, read, write, nullptr, storage};
}

// A property computed by its accessors alone, yet listed among the fields. Without a setter a write by
// name is accepted and lands nowhere.
template <auto Getter, auto Setter> constexpr Member listedAccessorMember(std::string_view name) {
    Member member = propertyMember<Getter, Setter, nullptr>(name);
    // Flags are overwritten with Listed alone, so no Reference flag is set even when the getter
    // returns an object.
    member.flags = Listed;
    return member;
}

template <auto M> constexpr Member methodMember(std::string_view name) {
    // Methods carry only the call thunk; read and write stay null.
    return {name, MemberKind::Method, 0, nullptr, nullptr, &callMethod<M>};
}
template <auto F> constexpr Member staticOpMember(std::string_view name) {
    return {name, MemberKind::StaticOp, 0, nullptr, nullptr, &callStatic<F>};
}
template <auto S> constexpr Member staticFieldMember(std::string_view name, uint8_t flags) {
    using T = Bare<decltype(*S)>;
    // The caller's flags, such as NoWrite for constants, are kept, and Reference is added by type.
    return {name, MemberKind::StaticField, uint8_t(flags | referenceFlag<T>()), &readStatic<S>, &writeStatic<S>,
            nullptr, &readStatic<S>};
}

template <class C, class... A, size_t... I>
Object* constructConverted([[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
    // Each constructor argument is converted from the argument at its position, with null for
    // missing ones.
    return new C(fromValue<A>(arg(args, I))...);
}
template <class C, class... A> Object* constructWith(std::span<const Value> args) {
    return constructConverted<C, A...>(args, std::index_sequence_for<A...>{});
}
template <class C> Object* constructEmpty() { return new C(EmptyTag{}); }
// dynamic_cast makes instances of derived classes count as members too.
template <class C> bool isInstanceOfClass(const Object* o) { return dynamic_cast<const C*>(o) != nullptr; }

template <class C, class... CtorArgs>
constexpr ClassInfo makeClassInfo(const char* dotted, const ClassInfo* base, std::span<const Member> members,
                                  void (*boot)(), bool constructible = true) {
    ClassInfo info{dotted, base, members, nullptr, nullptr, &isInstanceOfClass<C>, boot, {}};
    // Abstract classes keep both creation entries null.
    if constexpr (!std::is_abstract_v<C>) {
        static_assert(std::is_constructible_v<C, EmptyTag>,
                      "a class needs a constructor taking dz::EmptyTag");
        // Without listed argument types the default-constructibility test is used, so a class with
        // no default constructor simply gets no createWithArgs.
        static_assert(sizeof...(CtorArgs) == 0 || std::is_constructible_v<C, Bare<CtorArgs>...>,
                      "the listed constructor argument types match no constructor");
        info.createEmpty = &constructEmpty<C>;
        // createWithArgs is set only when the flag allows it and a matching constructor exists.
        if constexpr (std::is_constructible_v<C, Bare<CtorArgs>...>)
            if (constructible) info.createWithArgs = &constructWith<C, Bare<CtorArgs>...>;
    }
    return info;
}

// An interface: name, membership test and the root base; no names and no creation.
template <class I> constexpr ClassInfo makeInterfaceInfo(const char* dotted) {
    // Interfaces have no base, members, creation or boot; only the name and membership test are
    // filled in.
    ClassInfo info{dotted, nullptr, {}, nullptr, nullptr, &isInstanceOfClass<I>, nullptr, {}};
    info.isInterface = true;
    return info;
}

} // namespace dz

// The table is named C##_members because DZ_DEFINE_CLASS and DZ_DEFINE_ABSTRACT look it up under
// that name.
#define DZ_MEMBERS(C) static constexpr ::dz::Member C##_members[] =
#define DZ_NO_MEMBERS(C) static constexpr std::span<const ::dz::Member> C##_members{};

#define DZ_FIELD(C, f) ::dz::fieldMember<&C::f>(#f, ::dz::Listed)
#define DZ_FIELD_UNLISTED(C, f) ::dz::fieldMember<&C::f>(#f, 0)
// Properties name their storage field by the property's own name; the accessor forms below pass no
// storage, so they are unlisted unless made with a LISTED form.
#define DZ_PROPERTY(C, name, getter, setter) ::dz::propertyMember<&C::getter, &C::setter, &C::name>(#name)
#define DZ_PROPERTY_RO(C, name, getter) ::dz::propertyMember<&C::getter, nullptr, &C::name>(#name)
#define DZ_PROPERTY_WO(C, name, setter) ::dz::propertyMember<nullptr, &C::setter, &C::name>(#name)
#define DZ_ACCESSOR(C, name, getter, setter) ::dz::propertyMember<&C::getter, &C::setter, nullptr>(#name)
#define DZ_ACCESSOR_RO(C, name, getter) ::dz::propertyMember<&C::getter, nullptr, nullptr>(#name)
#define DZ_ACCESSOR_LISTED(C, name, getter, setter) ::dz::listedAccessorMember<&C::getter, &C::setter>(#name)
#define DZ_ACCESSOR_RO_LISTED(C, name, getter) ::dz::listedAccessorMember<&C::getter, nullptr>(#name)
#define DZ_METHOD(C, m) ::dz::methodMember<&C::m>(#m)
#define DZ_STATIC(C, f) ::dz::staticFieldMember<&C::f>(#f, 0)
#define DZ_STATIC_CONST(C, f) ::dz::staticFieldMember<&C::f>(#f, ::dz::NoWrite)
#define DZ_STATIC_OP(C, f) ::dz::staticOpMember<&C::f>(#f)

// DZ_DEFINE_CLASS(C, "dotted.Name", &Base::info or nullptr, boot or nullptr, constructor arg types...)
#define DZ_DEFINE_CLASS(C, dotted, baseInfo, boot, ...)                                                      \
    constinit const ::dz::ClassInfo C::info =                                                                \
        ::dz::makeClassInfo<C __VA_OPT__(, ) __VA_ARGS__>(dotted, baseInfo, C##_members, boot)
// Passes false, so no createWithArgs entry is made even when the class itself is not abstract.
#define DZ_DEFINE_ABSTRACT(C, dotted, baseInfo, boot)                                                        \
    constinit const ::dz::ClassInfo C::info = ::dz::makeClassInfo<C>(dotted, baseInfo, C##_members, boot, false)

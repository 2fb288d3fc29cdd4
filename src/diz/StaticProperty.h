#pragma once
#include "dizrt/Members.h"

// Class-level properties: read and written by name through static accessors, computed on every access.
namespace diz {

template <auto Getter> dz::Value readStaticProperty(dz::Object*) {
    return dz::toValue<dz::Bare<decltype(Getter())>>(Getter());
}

template <auto Setter> void writeStaticProperty(dz::Object*, const dz::Value& value) {
    using Arg = std::tuple_element_t<0, typename dz::FunctionPtr<decltype(Setter)>::Args>;
    Setter(dz::fromValue<Arg>(value));
}

} // namespace diz

// Without a setter a write by name is accepted and lands nowhere.
#define DIZ_STATIC_PROPERTY(C, name, getter, setter)                                                         \
    ::dz::Member {                                                                                           \
#name, ::dz::MemberKind::Property, 0, &::diz::readStaticProperty < &C::getter>,                      \
            &::diz::writeStaticProperty < &C::setter>, nullptr                                               \
    }
#define DIZ_STATIC_PROPERTY_RO(C, name, getter)                                                              \
    ::dz::Member {                                                                                           \
#name, ::dz::MemberKind::Property, 0, &::diz::readStaticProperty < &C::getter>, &::dz::writeNowhere, \
            nullptr                                                                                          \
    }

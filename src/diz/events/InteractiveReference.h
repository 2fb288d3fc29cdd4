#pragma once
#include "dizrt/Members.h"

namespace diz::events {

// Pointer and focus events refer to interactive display objects. The display list builds on the
// events, so the class is found by its registered name instead of being named in C++ here.
constexpr const char* interactiveObjectClass = "diz.display.InteractiveObject";

// The object when it passes the interactive object's membership test, otherwise null.
dz::Object* interactiveOrNull(dz::Object* object);

template <auto F> void writeInteractive(dz::Object* self, const dz::Value& value) {
    using P = dz::MemberPtr<decltype(F)>;
    static_cast<typename P::Class*>(self)->*F = interactiveOrNull(value.object());
}

// A listed field holding an interactive object; a written value of another class becomes null.
template <auto F> constexpr dz::Member interactiveField(std::string_view name) {
    dz::Member member = dz::fieldMember<F>(name, dz::Listed);
    member.write = &writeInteractive<F>;
    return member;
}

} // namespace diz::events

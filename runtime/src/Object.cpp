#include "dizrt/Array.h"
#include "dizrt/Function.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace dz {

namespace {

constexpr size_t maxIndexedLength = 64;

// Orders the members by name length once, so a lookup jumps straight to the names of its length.
void buildIndex(const ClassInfo* info) {
    auto count = info->members.size();
    auto** order = static_cast<const Member**>(GC_MALLOC_UNCOLLECTABLE(sizeof(Member*) * (count + 1)));
    for (size_t i = 0; i < count; ++i) order[i] = &info->members[i];
    std::stable_sort(order, order + count, [](const Member* a, const Member* b) {
        return std::min(a->name.size(), maxIndexedLength + 1) < std::min(b->name.size(), maxIndexedLength + 1);
    });
    size_t next = 0;
    for (size_t length = 0; length <= maxIndexedLength + 1; ++length) {
        info->lengthStart[length] = static_cast<uint16_t>(next);
        while (next < count && std::min(order[next]->name.size(), maxIndexedLength + 1) == length) ++next;
    }
    info->byLength = order;
}

} // namespace

const Member* ClassInfo::find(std::string_view name) const {
    if (!byLength) buildIndex(this);
    size_t length = std::min(name.size(), maxIndexedLength + 1);
    size_t end = length + 1 < std::size(lengthStart) ? lengthStart[length + 1] : members.size();
    if (length == maxIndexedLength + 1) end = members.size();
    for (size_t i = lengthStart[length]; i < end; ++i) {
        const Member* m = byLength[i];
        if (m->name.size() == name.size() && std::memcmp(m->name.data(), name.data(), name.size()) == 0) return m;
    }
    return nullptr;
}

std::string_view ClassInfo::shortName() const {
    std::string_view dotted(dottedName);
    auto dot = dotted.rfind('.');
    return dot == std::string_view::npos ? dotted : dotted.substr(dot + 1);
}

Value readMember(Object* self, const ClassInfo* info, std::string_view name) {
    for (; info; info = info->base) {
        const Member* m = info->find(name);
        if (!m) continue;
        switch (m->kind) {
        case MemberKind::StaticOp: return Value(new StaticFunction(m));
        case MemberKind::Method: return Value(new BoundMethod(self, m));
        default: return m->read ? m->read(self) : Value();
        }
    }
    return Value();
}

Value writeMember(Object* self, const ClassInfo* info, std::string_view name, const Value& value) {
    for (; info; info = info->base) {
        const Member* m = info->find(name);
        if (!m || m->kind == MemberKind::Method || m->kind == MemberKind::StaticOp || (m->flags & NoWrite)) continue;
        m->write(self, value);
        return value;
    }
    throwString(String("Invalid field:") + String(name));
}

Value Object::getFieldByName(std::string_view name) { return readMember(this, classInfo(), name); }

Value Object::setFieldByName(std::string_view name, const Value& value) {
    return writeMember(this, classInfo(), name, value);
}

void Object::listFieldNames(ArrayBase* names) {
    for (const ClassInfo* info = classInfo(); info; info = info->base)
        for (const Member& m : info->members)
            if ((m.kind == MemberKind::Field || m.kind == MemberKind::Property) && (m.flags & Listed))
                names->push(Value(String(m.name)));
}

double Object::getNumberById(int32_t id) { return toFloat(getFieldByName(nameOf(id))); }

String Object::toString() {
    const ClassInfo* info = classInfo();
    return info ? String(info->shortName()) : String("Object");
}

namespace {

void reportValue(const Value& v, ReferenceReporter report, void* context) {
    if (v.isObject() || (v.isString() && !v.s->constant)) report(v, context);
}

} // namespace

void markReferences(Object* self, ReferenceReporter report, void* context) {
    for (const ClassInfo* info = self->classInfo(); info; info = info->base)
        for (const Member& m : info->members)
            if (m.kind != MemberKind::StaticField && (m.flags & Reference) && m.storage)
                reportValue(m.storage(self), report, context);
}

void markClassReferences(const ClassInfo* info, ReferenceReporter report, void* context) {
    for (const Member& m : info->members)
        if (m.kind == MemberKind::StaticField && (m.flags & Reference)) reportValue(m.storage(nullptr), report, context);
}

bool isInstanceOf(const Object* object, const ClassInfo* info) {
    return object && info && info->isInstance && info->isInstance(object);
}

} // namespace dz

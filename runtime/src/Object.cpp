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

uint16_t load16(const char* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
uint32_t load32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The first eight bytes of a name as one word, zero-padded. Shorter names are read with two loads
// that may overlap; the overlapping bytes are the same, so or-ing them is exact and nothing past the
// name is read.
[[gnu::always_inline]] inline uint64_t nameHead(const char* p, size_t n) {
    if (n >= 8) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    if (n >= 4) return load32(p) | uint64_t(load32(p + n - 4)) << ((n - 4) * 8);
    if (n >= 2) return load16(p) | uint64_t(load16(p + n - 2)) << ((n - 2) * 8);
    return n ? uint8_t(*p) : 0;
}

bool sameBytes(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

size_t lengthBucket(size_t length) { return std::min(length, maxIndexedLength + 1); }

// Indexes the members of a class and of all its bases by name length, the class's own first and each
// base after the class that derives from it; so within one length the first match is the one a walk
// from the class to the root would meet first, and a lookup never walks the chain itself.
[[gnu::cold, gnu::noinline]] void buildIndex(const ClassInfo* info) {
    size_t count = 0;
    for (const ClassInfo* c = info; c; c = c->base) count += c->members.size();
    auto* order =
        static_cast<MemberIndexEntry*>(GC_MALLOC_UNCOLLECTABLE(sizeof(MemberIndexEntry) * (count + 1)));
    size_t filled = 0;
    for (const ClassInfo* c = info; c; c = c->base)
        for (const Member& m : c->members) order[filled++] = {nameHead(m.name.data(), m.name.size()), &m};
    std::stable_sort(order, order + count, [](const MemberIndexEntry& a, const MemberIndexEntry& b) {
        return lengthBucket(a.member->name.size()) < lengthBucket(b.member->name.size());
    });
    size_t next = 0;
    for (size_t length = 0; length <= maxIndexedLength + 1; ++length) {
        info->lengthStart[length] = static_cast<uint16_t>(next);
        while (next < count && lengthBucket(order[next].member->name.size()) == length) ++next;
    }
    info->lengthStart[maxIndexedLength + 2] = static_cast<uint16_t>(count);
    info->byLength = order;
}

// What a lookup compares: the name, its length bucket and its first eight bytes as one word.
struct NameKey {
    explicit NameKey(std::string_view name)
        : name(name), bucket(lengthBucket(name.size())), head(nameHead(name.data(), name.size())) {}
    std::string_view name;
    size_t bucket;
    uint64_t head;
};

// The first member of that name that `accepts`, the class's own before its bases'. Only candidates of
// the name's length are looked at; their first eight bytes are compared as one word, and longer names
// compare their remaining bytes.
template <class Accept> const Member* findMember(const ClassInfo* info, const NameKey& key, Accept accepts) {
    if (!info->byLength) buildIndex(info);
    size_t n = key.name.size();
    for (size_t i = info->lengthStart[key.bucket], end = info->lengthStart[key.bucket + 1]; i < end; ++i) {
        const MemberIndexEntry& e = info->byLength[i];
        if (e.head != key.head) continue;
        const Member* m = e.member;
        if ((n <= 8 || (m->name.size() == n && sameBytes(m->name.data() + 8, key.name.data() + 8, n - 8))) &&
            accepts(m))
            return m;
    }
    return nullptr;
}

constexpr auto anyMember = [](const Member*) { return true; };

// Writes pass over methods, class-level operations and members closed to writing, on to the bases.
constexpr auto writable = [](const Member* m) {
    return m->kind != MemberKind::Method && m->kind != MemberKind::StaticOp && !(m->flags & NoWrite);
};

} // namespace

const Member* ClassInfo::find(std::string_view name) const {
    return findMember(this, NameKey(name), [this](const Member* m) {
        return m >= members.data() && m < members.data() + members.size();
    });
}

std::string_view ClassInfo::shortName() const {
    std::string_view dotted(dottedName);
    auto dot = dotted.rfind('.');
    return dot == std::string_view::npos ? dotted : dotted.substr(dot + 1);
}

Value readMember(Object* self, const ClassInfo* info, std::string_view name) {
    const Member* m = info ? findMember(info, NameKey(name), anyMember) : nullptr;
    if (!m) return Value();
    switch (m->kind) {
    case MemberKind::StaticOp: return Value(new StaticFunction(m));
    case MemberKind::Method: return Value(new BoundMethod(self, m));
    default: return m->read ? m->read(self) : Value();
    }
}

Value writeMember(Object* self, const ClassInfo* info, std::string_view name, const Value& value) {
    const Member* m = info ? findMember(info, NameKey(name), writable) : nullptr;
    if (!m) throwString(String("Invalid field:") + String(name));
    m->write(self, value);
    return value;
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

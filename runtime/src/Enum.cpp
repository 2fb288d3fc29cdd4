/*
 * Implements enumeration values. Each value carries its enumeration's class record, a tag, its
 * index into `enumMembers` and optional parameters. bootEnum fills a static table with one value
 * per member. createEnum and createEnumIndex make new values by name or index, and enumEq compares
 * values by content rather than identity.
 */
#include "dizrt/Enum.h"
#include "dizrt/Thrown.h"

namespace dz {

String EnumValue::toString() {
    // A value with parameters prints as Tag(p1,p2); without any, as the bare tag.
    if (!params || params->length() == 0) return tag;
    String text = tag + "(";
    for (int32_t i = 0; i < params->length(); ++i) text = text + (i ? "," : "") + toText(params->get(i));
    return text + ")";
}

String EnumValue::qualifiedName() const { return String(enumeration->shortName()) + "." + tag; }

EnumValue* createEnum(const ClassInfo* enumeration, const String& name, ArrayBase* params) {
    auto& names = enumeration->enumMembers;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!(name == names[i])) continue;
        // Members take no arguments here, so any non-empty parameter array throws.
        if (params && params->length() != 0) throwString("Invalid Arg Count");
        // This is a new object rather than the booted static, so comparisons should go through
        // enumEq, not identity.
        return new EnumValue(enumeration, String(names[i]), params, static_cast<int32_t>(i));
    }
    throwString("Invalid constructor");
}

EnumValue* createEnumIndex(const ClassInfo* enumeration, int32_t index, ArrayBase* params) {
    if (index < 0 || static_cast<size_t>(index) >= enumeration->enumMembers.size())
        throwString(String::fromInt(index) + " is not a valid enum constructor index");
    return createEnum(enumeration, String(enumeration->enumMembers[index]), params);
}

int32_t enumIndex(const EnumValue* value) {
    if (!value) throwString("enumIndex : null value");
    return value->index;
}

bool enumEq(const EnumValue* a, const EnumValue* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    // The enumerations are matched by dotted name, not by record address.
    if (!(a->tag == b->tag) || std::string_view(a->enumeration->dottedName) != b->enumeration->dottedName)
        return false;
    // A null parameter array equals only another null one, so null and an empty array compare
    // unequal.
    if (!a->params || !b->params) return a->params == b->params;
    if (a->params->length() != b->params->length()) return false;
    for (int32_t i = 0; i < a->params->length(); ++i)
        if (!valuesEqual(a->params->get(i), b->params->get(i))) return false;
    return true;
}

void bootEnum(const ClassInfo* enumeration, EnumValue** statics) {
    for (size_t i = 0; i < enumeration->enumMembers.size(); ++i)
        statics[i] = new EnumValue(enumeration, String::constant(enumeration->enumMembers[i]), nullptr,
                                   static_cast<int32_t>(i));
}

Object* createEmptyEnumValue(const ClassInfo* enumeration) {
    auto* value = new EnumValue(enumeration);
    value->tag = String("");
    return value;
}

} // namespace dz

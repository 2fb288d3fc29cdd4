/*
 * Stores a record's fields as name and value pairs in insertion order, found by a linear scan.
 * Setting a name that exists overwrites it in place, and a new name is appended. So names stay
 * unique, and listFieldNames and toString keep the order of first assignment.
 */
#include "dizrt/Array.h"
#include "dizrt/Record.h"

namespace dz {

bool Record::has(std::string_view name) const {
    for (auto& field : fields_)
        if (field.first.view() == name) return true;
    return false;
}

Value Record::get(std::string_view name) const {
    for (auto& field : fields_)
        if (field.first.view() == name) return field.second;
    return Value();
}

Value Record::getFieldByName(std::string_view name) { return get(name); }

Value Record::setFieldByName(std::string_view name, const Value& value) {
    for (auto& field : fields_)
        if (field.first.view() == name) return field.second = value;
    fields_.emplace_back(String(name), value);
    return value;
}

void Record::listFieldNames(ArrayBase* names) {
    for (auto& field : fields_) names->push(Value(field.first));
}

String Record::toString() {
    String text("{");
    bool first = true;
    for (auto& field : fields_) {
        text = text + (first ? "" : ", ") + field.first + ": " + toText(field.second);
        first = false;
    }
    return text + "}";
}

} // namespace dz

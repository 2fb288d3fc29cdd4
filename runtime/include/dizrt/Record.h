#pragma once
#include "Object.h"
#include <gc/gc_allocator.h>
#include <utility>
#include <vector>

namespace dz {

// An anonymous record: named fields and no class. An absent field reads null; a write adds or replaces.
class Record final : public Object {
public:
    Value getFieldByName(std::string_view name) override;
    Value setFieldByName(std::string_view name, const Value& value) override;
    void listFieldNames(ArrayBase* names) override;
    String toString() override;

    bool has(std::string_view name) const;
    Value get(std::string_view name) const;
    void set(std::string_view name, const Value& value) { setFieldByName(name, value); }

private:
    std::vector<std::pair<String, Value>, gc_allocator<std::pair<String, Value>>> fields_;
};

} // namespace dz

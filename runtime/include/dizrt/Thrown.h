#pragma once
#include "Value.h"

namespace dz {

// The C++ exception that carries a thrown value. The value sits in uncollectable memory while the
// exception is in flight, since the exception object itself is invisible to the collector.
class Thrown {
public:
    explicit Thrown(const Value& value);
    Thrown(const Thrown& other);
    Thrown& operator=(const Thrown&) = delete;
    ~Thrown();

    const Value& value() const { return box_->value; }

private:
    struct Box {
        Value value;
        long refs;
    };
    Box* box_;
};

[[noreturn]] void throwValue(const Value& value);
[[noreturn]] void throwString(const String& message);

} // namespace dz

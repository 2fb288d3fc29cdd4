/*
 * Carries a thrown Value inside a reference-counted box in uncollectable memory. The value stays
 * reachable while the exception object is copied during unwinding, and the last copy frees the
 * box.
 */
#include "dizrt/Thrown.h"
#include <gc/gc.h>

namespace dz {

Thrown::Thrown(const Value& value) : box_(static_cast<Box*>(GC_MALLOC_UNCOLLECTABLE(sizeof(Box)))) {
    box_->value = value;
    box_->refs = 1;
}

Thrown::Thrown(const Thrown& other) : box_(other.box_) { ++box_->refs; }

Thrown::~Thrown() {
    if (--box_->refs == 0) GC_FREE(box_);
}

void throwValue(const Value& value) { throw Thrown(value); }

void throwString(const String& message) { throw Thrown(Value(message)); }

} // namespace dz

#pragma once
#include "diz/errors/Error.h"

namespace diz::errors {

// An index outside the valid range.
class RangeError : public Error {
    DZ_CLASS(RangeError)
public:
    explicit RangeError(dz::EmptyTag e) : Error(e) {}
    explicit RangeError(dz::String message = "");
};

} // namespace diz::errors

/*
 * Defines the range error, which carries only a message and error id 0.
 */
#include "diz/errors/RangeError.h"

namespace diz::errors {

DZ_NO_MEMBERS(RangeError)
DZ_DEFINE_CLASS(RangeError, "diz.errors.RangeError", &Error::info, nullptr, dz::String);

// A null message is stored as an empty string instead.
RangeError::RangeError(dz::String message)
    : Error(dz::Value(message.isNull() ? dz::String("") : message), 0) {}

} // namespace diz::errors

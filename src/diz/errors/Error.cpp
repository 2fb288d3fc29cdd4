/*
 * Implements the base thrown error: the constructor stores a message value and a numeric id, and
 * toString gives the message converted to text.
 */
#include "diz/errors/Error.h"

namespace diz::errors {

DZ_MEMBERS(Error){
    DZ_FIELD(Error, errorID),   DZ_FIELD(Error, message),        DZ_FIELD(Error, name),
    DZ_METHOD(Error, toString), DZ_METHOD(Error, getStackTrace),
};
DZ_DEFINE_CLASS(Error, "diz.errors.Error", nullptr, nullptr, dz::Value, int32_t);

// name is not in the initialiser list and keeps its default value.
Error::Error(dz::Value message, int32_t id) : errorID(id), message(message) {}

dz::String Error::toString() {
    return dz::toText(message);
}

dz::String Error::getStackTrace() {
    return dz::String("");
}

} // namespace diz::errors

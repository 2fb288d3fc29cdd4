#pragma once
#include "diz/errors/Error.h"

namespace diz::errors {

// What a read past the end of a byte array throws.
class EOFError : public Error {
    DZ_CLASS(EOFError)
public:
    explicit EOFError(dz::EmptyTag e) : Error(e) {}
    EOFError();
};

} // namespace diz::errors

#pragma once
#include "diz/errors/Error.h"

namespace diz::errors {

// A read ran past the end of the data.
class EOFError : public Error {
    DZ_CLASS(EOFError)
public:
    explicit EOFError(dz::EmptyTag e) : Error(e) {}
    EOFError();
};

} // namespace diz::errors

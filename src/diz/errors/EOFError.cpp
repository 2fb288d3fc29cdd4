/*
 * Defines the end-of-file error with fixed message text and error id 2030.
 */
#include "diz/errors/EOFError.h"

namespace diz::errors {

DZ_NO_MEMBERS(EOFError)
DZ_DEFINE_CLASS(EOFError, "diz.errors.EOFError", &Error::info, nullptr);

EOFError::EOFError() : Error(dz::Value("End of file was encountered"), 2030) {}

} // namespace diz::errors

#pragma once
#include "dizrt/native.h"
#include "text/Format.h"

// Formats cross to and from the program as records read and written by field name.
namespace diz::text {

// The attributes a record gives (its non-null fields); a null record gives none.
FormatPatch readFormatRecord(dz_value record);
// Writes every attribute of the format into the record.
void writeFormatRecord(dz_value record, const Format& format);

} // namespace diz::text

/*
 * Converts between the program's format records and FormatPatch/Format. Reading goes field by
 * field through a small converter per kind of value, each of which cleans or clamps the value, and
 * it yields only the fields that are present. Writing always fills in every field from a full
 * Format, with names and conversions that match the reader's, so a record that has been written
 * can be read back field for field.
 */
#include "text/FormatRecord.h"
#include "core/Values.h"
#include "text/Utf8.h"
#include <cmath>

namespace diz::text {

namespace {

// Each converter turns one non-null field value into an attribute; answering nullopt leaves that
// attribute absent.
template <class T> using Reader = std::optional<T> (*)(dz_value);

// Names go to fontconfig and into markup, so they are made valid UTF-8 first.
std::optional<std::string> asText(dz_value v) {
    return encodeUtf8(decodeUtf8(native::text(v)));
}
// A non-finite number is treated as not given rather than being turned into 0 by clampedDistance.
std::optional<double> asDistance(dz_value v) {
    double d = dz_to_float(v);
    return std::isfinite(d) ? std::optional(clampedDistance(d)) : std::nullopt;
}
// Like asDistance: a NaN or infinite size leaves the size unset instead of falling back to 12.
std::optional<double> asSize(dz_value v) {
    double d = dz_to_float(v);
    return std::isfinite(d) ? std::optional(clampedSize(d)) : std::nullopt;
}
std::optional<bool> asFlag(dz_value v) {
    return dz_to_bool(v) != 0;
}
// Only the low 24 bits are kept, so 0x12345678 is read as 0x345678.
std::optional<int32_t> asColour(dz_value v) {
    return dz_to_int(v) & 0xFFFFFF;
}
// An unknown name gives nullopt, so the alignment stays as it was.
std::optional<Align> asAlign(dz_value v) {
    return alignFromName(native::text(v));
}

// Any array is taken element by element; another value gives no tab stops at all.
std::optional<std::vector<int32_t>> asTabStops(dz_value v) {
    std::vector<int32_t> stops;
    for (int32_t i = 0, n = dz_array_length(v); i < n; ++i)
        stops.push_back(dz_to_int(dz_array_get(v, i)));
    return stops;
}

// A null field leaves `into` untouched; otherwise the converter's answer is stored, which may
// itself be nullopt.
template <class T> void read(dz_value record, const char* name, Reader<T> reader, std::optional<T>& into) {
    dz_value v = dz_get_field(record, name);
    if (!dz_is_null(v)) into = reader(v);
}

} // namespace

FormatPatch readFormatRecord(dz_value record) {
    FormatPatch p;
    // A null record yields an all-absent patch, which changes nothing when applied.
    if (dz_is_null(record)) return p;
    read(record, "align", asAlign, p.align);
    read(record, "blockIndent", asDistance, p.blockIndent);
    read(record, "bold", asFlag, p.bold);
    read(record, "bullet", asFlag, p.bullet);
    read(record, "color", asColour, p.color);
    read(record, "display", asText, p.display);
    read(record, "font", asText, p.font);
    read(record, "indent", asDistance, p.indent);
    read(record, "italic", asFlag, p.italic);
    read(record, "kerning", asFlag, p.kerning);
    read(record, "leading", asDistance, p.leading);
    read(record, "leftMargin", asDistance, p.leftMargin);
    read(record, "letterSpacing", asDistance, p.letterSpacing);
    read(record, "rightMargin", asDistance, p.rightMargin);
    read(record, "size", asSize, p.size);
    read(record, "tabStops", asTabStops, p.tabStops);
    read(record, "target", asText, p.target);
    read(record, "underline", asFlag, p.underline);
    read(record, "url", asText, p.url);
    return p;
}

// Every field is written, including empty strings and defaults, using the same field names
// readFormatRecord reads.
void writeFormatRecord(dz_value record, const Format& f) {
    dz_set_field(record, "align", native::string(alignName(f.align)));
    dz_set_field(record, "blockIndent", dz_float(f.blockIndent));
    dz_set_field(record, "bold", dz_bool(f.bold));
    dz_set_field(record, "bullet", dz_bool(f.bullet));
    dz_set_field(record, "color", dz_int(f.color));
    dz_set_field(record, "display", native::string(f.display));
    dz_set_field(record, "font", native::string(f.font));
    dz_set_field(record, "indent", dz_float(f.indent));
    dz_set_field(record, "italic", dz_bool(f.italic));
    dz_set_field(record, "kerning", dz_bool(f.kerning));
    dz_set_field(record, "leading", dz_float(f.leading));
    dz_set_field(record, "leftMargin", dz_float(f.leftMargin));
    dz_set_field(record, "letterSpacing", dz_float(f.letterSpacing));
    dz_set_field(record, "rightMargin", dz_float(f.rightMargin));
    dz_set_field(record, "size", dz_float(f.size));
    // The tab stops go out as a fresh integer array with the vector's element count.
    dz_set_field(record, "tabStops",
                 dz_int_array_new(f.tabStops.data(), static_cast<int32_t>(f.tabStops.size())));
    dz_set_field(record, "target", native::string(f.target));
    dz_set_field(record, "underline", dz_bool(f.underline));
    dz_set_field(record, "url", native::string(f.url));
}

} // namespace diz::text

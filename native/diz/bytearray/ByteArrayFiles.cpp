// Whole files into byte arrays and back. Relative paths are found as for every other file the program
// names (beside the program), and only regular files are read or replaced.
#include "bridge/ByteArrayBridge.h"
#include "core/AssetPath.h"
#include "core/Primitives.h"
#include "core/RegularFile.h"
#include "core/ReplaceFile.h"
#include "core/Values.h"
#include <climits>
#include <cstdio>
#include <fcntl.h>

namespace {

using diz::core::RegularFile;

// The path as given; false for none.
bool pathOf(dz_value value, std::string& path) {
    int32_t length = 0;
    const char* bytes = dz_to_text(value, &length);
    if (!bytes || length == 0) return false;
    path.assign(bytes, length);
    return true;
}

dz_value readFile(dz_value pathValue) {
    std::string path;
    if (!pathOf(pathValue, path)) return dz_null();
    RegularFile file(diz::core::resolveAssetPath(path), O_RDONLY);
    off_t size = file.status().st_size;
    if (file.problem() || size > INT32_MAX) return dz_null();
    dz_value array = diz::native::makeByteArray(static_cast<int32_t>(size));
    uint8_t* data = diz::native::byteArrayData(array);
    if (size > 0 && !data) return dz_null();
    std::optional<size_t> done = file.read(data, static_cast<size_t>(size));
    if (!done) return dz_null();
    // The file shrank while it was read: the array holds what was there.
    if (*done < static_cast<size_t>(size)) diz::native::resizeByteArray(array, static_cast<int32_t>(*done));
    return array;
}

dz_value failedWrite(const std::string& path, const char* reason) {
    std::fprintf(stderr, "diz_byte_array_overwrite_file: cannot write \"%s\": %s\n", path.c_str(), reason);
    return dz_bool(0);
}

// Replaces the file's content with the array's, whole or not at all; true when it did. Nothing is
// touched unless the path names a regular file (or nothing yet) and the value is a byte array.
dz_value overwriteFile(dz_value pathValue, dz_value array) {
    std::string path;
    if (!pathOf(pathValue, path)) return failedWrite(path, "no usable path");
    if (!diz::native::isByteArray(array)) return failedWrite(path, "not a byte array");
    int32_t length = diz::native::byteArrayLength(array);
    const uint8_t* data = diz::native::byteArrayData(array);
    if (length > 0 && !data) return failedWrite(path, "the byte array has no storage");
    std::string_view bytes(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    if (const char* problem = diz::core::replaceFile(diz::core::resolveAssetPath(path), bytes))
        return failedWrite(path, problem);
    return dz_bool(1);
}

} // namespace

DIZ_PRIMITIVE_TABLE(byteArrayFiles, diz::native::prim<&readFile>("diz_byte_array_read_file"),
                    diz::native::prim<&overwriteFile>("diz_byte_array_overwrite_file"))

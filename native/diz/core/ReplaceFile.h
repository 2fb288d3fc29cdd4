#pragma once
#include <string>
#include <string_view>

// Replaces a file whole. The bytes go to a new file in the same folder, which is renamed onto the name
// only once all of them are written and closed, so no reader ever sees the file cut off and a failed
// write leaves the old content as it was. A symbolic link is followed and its target replaced; anything
// but a regular file (a folder, a named pipe, a device) is refused without ever being opened.
namespace diz::core {

// Null when the file now holds the bytes; otherwise why nothing changed, as an error text.
const char* replaceFile(const std::string& path, std::string_view bytes);

// The file open on `fd` is written through it for the rest of the run (the harness trace), so it is never
// replaced: what followed would go to a file that no name reaches any more. -1 lets go of it.
void keepFileInPlace(int fd);

} // namespace diz::core

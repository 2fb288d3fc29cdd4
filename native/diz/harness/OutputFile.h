#pragma once
#include <string>
#include <string_view>

// Writes a file the harness makes (a scene dump, a screenshot) whole: the bytes go to a temporary file
// beside it, which is then renamed onto it, so a reader never sees half a file. Only a regular file is
// ever replaced: a symbolic link is followed and its target replaced, and a name that holds anything
// else (a folder, a named pipe, a device) is left alone.
namespace diz::harness {

// False, after "cannot write PATH" on standard error, when nothing was written.
bool writeOutputFile(const std::string& path, std::string_view bytes);

} // namespace diz::harness

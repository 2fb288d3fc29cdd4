#pragma once
#include <string>
#include <string_view>

// Writes a file the harness makes (a scene dump, a screenshot) whole, as core/ReplaceFile.h does: only
// a regular file is ever replaced (through a symbolic link, its target), never the trace's own file.
namespace diz::harness {

// False, after "cannot write PATH" on standard error, when nothing was written.
bool writeOutputFile(const std::string& path, std::string_view bytes);

} // namespace diz::harness

/*
 * Writes a harness output file through core::replaceFile and, when that names a problem, reports
 * the file as unwritable and answers false.
 */
#include "harness/OutputFile.h"
#include "core/ReplaceFile.h"
#include "harness/HarnessMessages.h"

namespace diz::harness {

bool writeOutputFile(const std::string& path, std::string_view bytes) {
    const char* problem = core::replaceFile(path, bytes);
    if (!problem) return true;
    reportUnwritableFile(path, problem);
    return false;
}

} // namespace diz::harness

#pragma once
#include <string_view>

namespace diz::core {

// Writes all the bytes to the descriptor, going on after partial writes and interruptions; false (with
// errno telling why) when the descriptor takes no more.
bool writeAll(int fd, std::string_view bytes);

} // namespace diz::core

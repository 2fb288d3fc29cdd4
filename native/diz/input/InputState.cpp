/*
 * Keeps one InputState per stage host, keyed by the host's address and made at first lookup.
 */
#include "input/InputState.h"
#include <unordered_map>

namespace diz::input {

InputState& inputOf(stage::StageHost& host) {
    static auto* states = new std::unordered_map<stage::StageHost*, InputState>();
    return (*states)[&host];
}

} // namespace diz::input

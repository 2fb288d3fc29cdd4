#pragma once
#include <cstdlib>

namespace fuzz {

// A broken invariant is a finding: stop so that libFuzzer keeps the input.
inline void require(bool condition) {
    if (!condition) std::abort();
}

} // namespace fuzz

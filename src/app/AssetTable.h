#pragma once
#include "dizrt/Value.h"

namespace app {

// The application entry's asset lookup by name: the asset list's ids, each with the manifest loader of
// its type (bitmap data for images, sounds for sounds), loaded afresh on every call; null for a name
// that is not an id, compared whole and case-sensitively. Writes no trace line of its own.
dz::Value getAsset(dz::String name);

} // namespace app

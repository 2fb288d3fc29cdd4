#pragma once
#include "dizrt/Object.h"

namespace testsupport {

// An empty instance of the class registered as the display list's interactive object. Without the
// display list in the program a stand-in class is registered under that name first.
dz::Object* anInteractiveObject();

} // namespace testsupport

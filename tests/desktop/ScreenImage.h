#pragma once
// The whole X screen as a picture, for a person to look at what a test saw.
#include <string>

typedef struct _XDisplay Display;

namespace desktop {

// Writes the root window's pixels as an RGB PNG file; false when they could not be read or written.
bool writeScreenPng(Display* display, const std::string& path);

} // namespace desktop

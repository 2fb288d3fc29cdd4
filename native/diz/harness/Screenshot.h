#pragma once
#include "nodes/StageNode.h"
#include <cstdint>
#include <string>

namespace diz::harness {

// Writes the stage's latest frame as a PNG file, as any harness output file is written (OutputFile.h);
// false when the file cannot be written.
bool writeScreenshot(nodes::StageNode& stage, const std::string& path);

// One pixel of the latest frame as straight (not premultiplied) 0xAARRGGBB; 0 outside the frame.
uint32_t framePixel(nodes::StageNode& stage, int32_t x, int32_t y);

} // namespace diz::harness

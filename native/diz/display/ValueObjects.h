#pragma once
#include "dizrt/native.h"
#include "nodes/Box.h"
#include "nodes/ColorTransform.h"
#include <optional>

// The program's geometry values as the primitives read and fill them, by field name.
namespace diz::display {

nodes::Affine readMatrix(dz_value matrix);
void writeMatrix(dz_value matrix, const nodes::Affine& m);
nodes::ColorTransform readColorTransform(dz_value transform);
void writeColorTransform(dz_value transform, const nodes::ColorTransform& c);
// Null for a null value.
std::optional<nodes::Rect> readRect(dz_value rectangle);
void writeRect(dz_value rectangle, const nodes::Rect& r);
nodes::Point readPoint(dz_value point);
void writePoint(dz_value point, nodes::Point p);

} // namespace diz::display

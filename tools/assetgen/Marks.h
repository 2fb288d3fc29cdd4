#pragma once
// The identifying marks: a 2 by 2 block of one flat colour, unique to its file, at a known pixel of
// every piece, icon, card and score picture, so that tests can tell pictures apart by reading pixels.
#include "Canvas.h"
#include <string>
#include <vector>

namespace assetgen {

struct Mark {
    std::string id;
    int x, y; // top-left pixel of the block
    Colour colour;
};

// The one table of marks, in the order of the asset list.
const std::vector<Mark>& marks();
const Mark* markFor(std::string_view id);
// The table as JSON: {"ID": {"x": X, "y": Y, "argb": N}, ...}.
std::string marksJson();

} // namespace assetgen

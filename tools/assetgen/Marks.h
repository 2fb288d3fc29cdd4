#pragma once
// The identifying marks: a 2 by 2 block of one flat colour, unique to its file at that place, at a known
// pixel of every piece, icon, card and score picture, so that tests can tell pictures apart by reading
// pixels. A mark sits on flat colour and differs from it by at most 3 levels a channel, so a person
// does not see it.
#include "Picture.h"
#include <string>
#include <vector>

namespace assetgen {

struct Mark {
    std::string id;
    int x, y; // top-left pixel of the block
    Colour colour;
};

// Every marked picture's mark, in the order of the asset list. Each colour is held by no other picture
// at the block's pixels, and by no other mark anywhere. Throws when a mark's place is not flat opaque
// colour, or when no such colour is left.
std::vector<Mark> chooseMarks(const std::vector<Picture>& pictures);
// The table as JSON: {"ID": {"x": X, "y": Y, "argb": N}, ...}.
std::string marksJson(const std::vector<Mark>& marks);

} // namespace assetgen

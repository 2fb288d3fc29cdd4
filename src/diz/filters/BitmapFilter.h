#pragma once
#include "dizrt/Members.h"

namespace diz::filters {

// The base of bitmap filters: names its kind and is handed whole to the native library.
class BitmapFilter : public dz::Object {
    DZ_CLASS(BitmapFilter)
public:
    explicit BitmapFilter(dz::EmptyTag e) : Object(e) {}
    explicit BitmapFilter(dz::String type) : type(type) {}

    // Filter kinds that can be copied override this; the base has nothing to copy it as.
    virtual BitmapFilter* clone();

    dz::String type;
};

} // namespace diz::filters

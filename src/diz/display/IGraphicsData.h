#pragma once
#include "dizrt/Members.h"

namespace diz::display {

// One ready-made native drawing datum, handed to the native library by its handle.
class IGraphicsData : public dz::Object {
    DZ_CLASS(IGraphicsData)
public:
    explicit IGraphicsData(dz::EmptyTag e) : Object(e) {}
    explicit IGraphicsData(dz::Value handle) : dizHandle(handle) {}

    dz::Value dizHandle;
};

} // namespace diz::display

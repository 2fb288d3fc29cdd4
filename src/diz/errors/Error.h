#pragma once
#include "dizrt/Members.h"

namespace diz::errors {

// An error the engine throws as the thrown value itself.
class Error : public dz::Object {
    DZ_CLASS(Error)
public:
    explicit Error(dz::EmptyTag e) : Object(e) {}
    explicit Error(dz::Value message = dz::Value(), int32_t id = 0);

    dz::String toString() override;
    virtual dz::String getStackTrace();

    int32_t errorID;
    dz::Value message;
    dz::Value name;
};

} // namespace diz::errors

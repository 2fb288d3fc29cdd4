/*
 * Registers the filter's type and clone for by-name access; the base clone throws a string error
 * instead of returning.
 */
#include "diz/filters/BitmapFilter.h"
#include "dizrt/Thrown.h"

namespace diz::filters {

DZ_MEMBERS(BitmapFilter){
    DZ_FIELD(BitmapFilter, type),
    DZ_METHOD(BitmapFilter, clone),
};
DZ_DEFINE_CLASS(BitmapFilter, "diz.filters.BitmapFilter", nullptr, nullptr, dz::String);

BitmapFilter* BitmapFilter::clone() {
    dz::throwString("clone not implemented");
}

} // namespace diz::filters

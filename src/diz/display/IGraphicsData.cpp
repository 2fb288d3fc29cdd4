/*
 * Registers IGraphicsData with the runtime: its one field, no parent info and no boot step.
 */
#include "diz/display/IGraphicsData.h"

namespace diz::display {

DZ_MEMBERS(IGraphicsData){
    DZ_FIELD(IGraphicsData, dizHandle),
};
DZ_DEFINE_CLASS(IGraphicsData, "diz.display.IGraphicsData", nullptr, nullptr, dz::Value);

} // namespace diz::display

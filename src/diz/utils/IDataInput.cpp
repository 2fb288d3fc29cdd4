/*
 * Gives the byte-array reading interface the class info the runtime finds it by.
 */
#include "diz/utils/IDataInput.h"
#include "dizrt/Members.h"

namespace diz::utils {

constinit const dz::ClassInfo IDataInput::info = dz::makeInterfaceInfo<IDataInput>("diz.utils.IDataInput");

} // namespace diz::utils

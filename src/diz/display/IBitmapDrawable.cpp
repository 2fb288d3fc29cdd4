/*
 * Defines the interface's runtime type record under its qualified name, during constant
 * initialization.
 */
#include "diz/display/IBitmapDrawable.h"

namespace diz::display {

constinit const dz::ClassInfo IBitmapDrawable::info =
    dz::makeInterfaceInfo<IBitmapDrawable>("diz.display.IBitmapDrawable");

} // namespace diz::display

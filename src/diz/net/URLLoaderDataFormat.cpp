/*
 * Registers the data-format enumeration with the runtime under its dotted name.
 */
#include "diz/net/URLLoaderDataFormat.h"

namespace diz::net {

DZ_DEFINE_ENUM(URLLoaderDataFormat, "diz.net.URLLoaderDataFormat", BINARY, TEXT, VARIABLES)

} // namespace diz::net

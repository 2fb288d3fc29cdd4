#include "app/Boot.h"
#include "diz/Loader.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "dizrt/Registry.h"
#include <iterator>

namespace app {

namespace {

// Classes in the order their static initialisations run: each after its base, the loader before
// every class that binds primitives. Registration runs in the reverse order.
const dz::ClassInfo* const bootOrder[] = {
    &diz::Loader::info,
    &diz::geom::Point::info,
    &diz::geom::Rectangle::info,
    &diz::geom::Matrix::info,
    &diz::geom::ColorTransform::info,
};

} // namespace

void bootAll() {
    for (auto it = std::rbegin(bootOrder); it != std::rend(bootOrder); ++it) dz::registerClass(*it);
    dz::bootRegisteredClasses();
}

} // namespace app

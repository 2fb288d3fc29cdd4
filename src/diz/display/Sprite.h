#pragma once
#include "diz/display/DisplayObjectContainer.h"

namespace diz::geom {
class Rectangle;
}

namespace diz::display {

// The general-purpose container, with a container node of its own; it can hand itself to the stage's drag.
class Sprite : public DisplayObjectContainer {
    DZ_CLASS(Sprite)
public:
    explicit Sprite(dz::EmptyTag e) : DisplayObjectContainer(e) {}
    Sprite();

    virtual dz::String dizGetType();
    virtual void startDrag(bool lockCenter = false, geom::Rectangle* bounds = nullptr);
    virtual void stopDrag();

protected:
    // The default name of the node starts with the type name, which the constructing class decides;
    // C++ cannot ask a derived class's dizGetType while the base is being built.
    explicit Sprite(dz::String typeName);
};

} // namespace diz::display

/*
 * Declares the container display object: the ordered child list dizChildren, the calls that add,
 * remove, reorder, count and search children, and its overrides of the DisplayObject hooks for
 * broadcast, lookup by ID, hit collection and the added and removed notices. Changes that the
 * native node must see go through the primitive slots declared from the list below. The mouse and
 * tab flags are read and written through getter and setter pairs.
 */
#pragma once
#include "diz/display/InteractiveObject.h"

namespace diz::display {

// Each entry pairs a native primitive that the container calls with a number. The list expands
// below into one declared slot per entry, and the same list can be expanded again wherever the
// slots are bound.
#define DIZ_CONTAINER_PRIMITIVES(X)                                                                          \
    X(diz_create_display_object_container, 0)                                                                \
    X(diz_doc_add_child, 2)                                                                                  \
    X(diz_doc_remove_child, 2)                                                                               \
    X(diz_doc_set_child_index, 3)                                                                            \
    X(diz_doc_swap_children, 3)                                                                              \
    X(diz_doc_get_mouse_children, 1)                                                                         \
    X(diz_doc_set_mouse_children, 2)

// A display object with an ordered list of children, mirrored change by change to its native node so
// that an index means the same child on both sides.
class DisplayObjectContainer : public InteractiveObject {
    DZ_CLASS(DisplayObjectContainer)
public:
    using ChildList = dz::Array<DisplayObject*>;

    // Builds an empty shell: the tag goes up to InteractiveObject, and this constructor sets
    // nothing itself, dizChildren included.
    explicit DisplayObjectContainer(dz::EmptyTag e) : InteractiveObject(e) {}
    DisplayObjectContainer(dz::Value handle, dz::String type);

    virtual DisplayObject* addChild(DisplayObject* child);
    virtual DisplayObject* addChildAt(DisplayObject* child, int32_t index);
    virtual bool areInaccessibleObjectsUnderPoint(geom::Point* point);
    virtual bool contains(DisplayObject* child);
    virtual DisplayObject* getChildAt(int32_t index);
    virtual DisplayObject* getChildByName(dz::String name);
    virtual int32_t getChildIndex(DisplayObject* child);
    virtual ChildList* getObjectsUnderPoint(geom::Point* point);
    // DisplayObject::dizSetParent calls this on the current parent before it changes dizParent, so
    // a child leaves the old list before any added or removed event fires.
    virtual void dizRemoveChildFromArray(DisplayObject* child);
    virtual DisplayObject* removeChild(DisplayObject* child);
    virtual DisplayObject* removeChildAt(int32_t index);
    virtual void setChildIndex(DisplayObject* child, int32_t index);
    virtual void swapChildren(DisplayObject* child1, DisplayObject* child2);
    virtual void swapChildrenAt(int32_t index1, int32_t index2);
    virtual bool dizGetMouseChildren();
    virtual bool dizSetMouseChildren(bool value);
    virtual int32_t dizGetNumChildren();
    virtual bool dizGetTabChildren();
    virtual bool dizSetTabChildren(bool value);

    void dizBroadcast(events::Event* event) override;
    DisplayObject* dizFindByID(int32_t id) override;
    void dizGetObjectsUnderPoint(geom::Point* point, dz::Array<DisplayObject*>* list) override;
    void dizOnAdded(DisplayObject* object, bool onStage) override;
    void dizOnRemoved(DisplayObject* object, bool wasOnStage) override;

    static void boot();

    // Public so that the tree code can reach it; every index argument and index result of the
    // methods above refers to this order.
    ChildList* dizChildren;

    // One static primitive slot per entry of DIZ_CONTAINER_PRIMITIVES.
    DIZ_CONTAINER_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)

private:
    ChildList::Storage& children();
};

} // namespace diz::display

/*
 * Keeps a container's children as an ordered list of pointers on this side and mirrors each change
 * in the native node through a matching primitive: appending, removing by index, moving to an
 * index and swapping two indexes. Child counts and lookups read only the list and never ask the
 * node. Parent links change through each child's dizSetParent. The tree walks for broadcasting, id
 * search, hit lists and added or removed notices recurse from a container into each non-null
 * child. The constructor creates the list, and children() recreates it empty if a write by name
 * has cleared it.
 */
#include "diz/display/DisplayObjectContainer.h"
#include "diz/errors/RangeError.h"
#include "diz/events/Event.h"
#include "diz/geom/Point.h"
#include "dizrt/Thrown.h"

namespace diz::display {

// Makes each container primitive a static member entry; argc is not used.
#define DIZ_CONTAINER_SLOT_MEMBER(name, argc) DZ_STATIC(DisplayObjectContainer, name),

DZ_MEMBERS(DisplayObjectContainer){
    DZ_ACCESSOR_LISTED(DisplayObjectContainer, mouseChildren, dizGetMouseChildren, dizSetMouseChildren),
    DZ_ACCESSOR_RO_LISTED(DisplayObjectContainer, numChildren, dizGetNumChildren),
    DZ_ACCESSOR_LISTED(DisplayObjectContainer, tabChildren, dizGetTabChildren, dizSetTabChildren),
    DZ_FIELD(DisplayObjectContainer, dizChildren),
    DZ_METHOD(DisplayObjectContainer, addChild),
    DZ_METHOD(DisplayObjectContainer, addChildAt),
    DZ_METHOD(DisplayObjectContainer, areInaccessibleObjectsUnderPoint),
    DZ_METHOD(DisplayObjectContainer, contains),
    DZ_METHOD(DisplayObjectContainer, getChildAt),
    DZ_METHOD(DisplayObjectContainer, getChildByName),
    DZ_METHOD(DisplayObjectContainer, getChildIndex),
    DZ_METHOD(DisplayObjectContainer, getObjectsUnderPoint),
    DZ_METHOD(DisplayObjectContainer, dizRemoveChildFromArray),
    DZ_METHOD(DisplayObjectContainer, removeChild),
    DZ_METHOD(DisplayObjectContainer, removeChildAt),
    DZ_METHOD(DisplayObjectContainer, setChildIndex),
    DZ_METHOD(DisplayObjectContainer, swapChildren),
    DZ_METHOD(DisplayObjectContainer, swapChildrenAt),
    DZ_METHOD(DisplayObjectContainer, dizGetMouseChildren),
    DZ_METHOD(DisplayObjectContainer, dizSetMouseChildren),
    DZ_METHOD(DisplayObjectContainer, dizGetNumChildren),
    DZ_METHOD(DisplayObjectContainer, dizGetTabChildren),
    DZ_METHOD(DisplayObjectContainer, dizSetTabChildren),
    DZ_METHOD(DisplayObjectContainer, dizBroadcast),
    DZ_METHOD(DisplayObjectContainer, dizFindByID),
    DZ_METHOD(DisplayObjectContainer, dizGetObjectsUnderPoint),
    DZ_METHOD(DisplayObjectContainer, dizOnAdded),
    DZ_METHOD(DisplayObjectContainer, dizOnRemoved),
    DIZ_CONTAINER_PRIMITIVES(DIZ_CONTAINER_SLOT_MEMBER)};
// InteractiveObject is the base; the constructor arguments match DisplayObject's.
DZ_DEFINE_CLASS(DisplayObjectContainer, "diz.display.DisplayObjectContainer", &InteractiveObject::info,
                &DisplayObjectContainer::boot, dz::Value, dz::String);

// The list as the container works on it; a list cleared by a write by name starts again empty.
DisplayObjectContainer::ChildList::Storage& DisplayObjectContainer::children() {
    if (!dizChildren) dizChildren = new ChildList();
    return dizChildren->items;
}

// Binds every container primitive slot in list order.
void DisplayObjectContainer::boot(){DIZ_CONTAINER_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)}

// The list exists from the start, so a new container reports zero children.
DisplayObjectContainer::DisplayObjectContainer(dz::Value handle, dz::String type)
    : InteractiveObject(handle, type), dizChildren(new ChildList()) {}

namespace {

// Index range failures throw a RangeError object, while the other checks in this file throw plain
// strings.
[[noreturn]] void throwRange(const dz::String& message) {
    dz::throwValue(dz::Value(new errors::RangeError(message)));
}

// Walks upward from of's parent only; of itself is covered by addChild's own self check. With A
// holding B holding C, isAncestor(A, C) finds A two steps up and returns true.
bool isAncestor(const DisplayObject* object, const DisplayObjectContainer* of) {
    for (const DisplayObject* p = of->dizParent; p; p = p->dizParent)
        if (p == object) return true;
    return false;
}

} // namespace

// An ancestor added below its own descendant would close the parent chain into a loop that no walk
// could leave, so it is refused as adding to self is.
DisplayObject* DisplayObjectContainer::addChild(DisplayObject* child) {
    // Null is refused before the ancestor walk and before child->dizParent is read.
    if (child == this) dz::throwString("Adding to self");
    if (!child) dz::throwString("addChild : null child");
    if (isAncestor(child, this)) dz::throwString("Adding an ancestor");
    // A child already here is not added twice but moved to the top. With three children and this
    // one at 0, it goes to index 2.
    if (child->dizParent == this) {
        setChildIndex(child, dizGetNumChildren() - 1);
        return child;
    }
    // The parent is set before the list and the node change.
    child->dizSetParent(this);
    children().push_back(child);
    // The node appends too, so both sides keep the same order.
    dz::call(diz_doc_add_child, {dizHandle, child->dizHandle});
    return child;
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObject* child, int32_t index) {
    // The child is appended first, so the count already includes it and an index equal to the old
    // count is allowed. With two children, addChildAt(c, 2) leaves c at 2.
    addChild(child);
    setChildIndex(child, index);
    return child;
}

bool DisplayObjectContainer::areInaccessibleObjectsUnderPoint(geom::Point* point) {
    // Always answers false.
    return false;
}

bool DisplayObjectContainer::contains(DisplayObject* child) {
    // True for this container itself or a direct child. Grandchildren are not searched, and null
    // gives false.
    return child && (child == this || getChildIndex(child) >= 0);
}

DisplayObject* DisplayObjectContainer::getChildAt(int32_t index) {
    // With three children, getChildAt(5) throws a RangeError reading "getChildAt : index out of
    // bounds 5/3".
    if (index < 0 || index >= dizGetNumChildren())
        throwRange(dz::String("getChildAt : index out of bounds ") + dz::String::fromInt(index) + "/" +
                   dz::String::fromInt(dizGetNumChildren()));
    return children()[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(dz::String name) {
    // Returns the first match in list order, so with duplicate names the lowest index wins; null
    // entries are skipped.
    for (DisplayObject* child : children())
        if (child && child->dizGetName() == name) return child;
    return nullptr;
}

int32_t DisplayObjectContainer::getChildIndex(DisplayObject* child) {
    const auto& items = children();
    // Compares pointers, returning -1 when the object is not a direct child.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == child) return static_cast<int32_t>(i);
    return -1;
}

DisplayObjectContainer::ChildList* DisplayObjectContainer::getObjectsUnderPoint(geom::Point* point) {
    // A new list is filled by the recursive walk and returned to the caller.
    auto* list = new ChildList();
    dizGetObjectsUnderPoint(point, list);
    return list;
}

void DisplayObjectContainer::dizRemoveChildFromArray(DisplayObject* child) {
    int32_t index = getChildIndex(child);
    if (index < 0) return;
    // The node is told the index before the erase, while it still names the child's old position.
    // A child not in the list changes nothing.
    dz::call(diz_doc_remove_child, {dizHandle, index});
    children().erase(children().begin() + index);
}

DisplayObject* DisplayObjectContainer::removeChild(DisplayObject* child) {
    // A child that is not here gives null rather than an error. This method changes neither the
    // list nor the node itself; it only clears the child's parent through dizSetParent.
    if (getChildIndex(child) < 0) return nullptr;
    child->dizSetParent(nullptr);
    return child;
}

DisplayObject* DisplayObjectContainer::removeChildAt(int32_t index) {
    // An index out of range also gives null, not an error.
    if (index < 0 || index >= dizGetNumChildren()) return nullptr;
    return removeChild(children()[index]);
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int32_t index) {
    // The index must name an existing place, from 0 to count - 1.
    if (index < 0 || index > dizGetNumChildren() - 1)
        dz::throwString(dz::String("Invalid index position ") + dz::String::fromInt(index));
    int32_t orig = getChildIndex(child);
    if (orig < 0) {
        dz::String message =
            dz::String("setChildIndex : object ") + dz::toText(dz::Value(child)) + " not found.";
        // Adds extra text when the child claims this container as its parent yet is missing from
        // the list.
        if (child && child->dizParent == this)
            message = message + "Internal error: Child was not in dizChildren array!";
        dz::throwString(message);
    }
    // The node is moved first, then the list entries between the two places shift by one.
    dz::call(diz_doc_set_child_index, {dizHandle, child->dizHandle, index});
    auto& items = children();
    // For [A, B, C, D], moving D from 3 to 1 shifts B and C right to give [A, D, B, C]. Moving A
    // from 0 to 2 shifts B and C left to give [B, C, A, D].
    if (index < orig)
        std::move_backward(items.begin() + index, items.begin() + orig, items.begin() + orig + 1);
    else if (index > orig)
        std::move(items.begin() + orig + 1, items.begin() + index + 1, items.begin() + orig);
    items[index] = child;
}

void DisplayObjectContainer::swapChildren(DisplayObject* child1, DisplayObject* child2) {
    int32_t index1 = getChildIndex(child1), index2 = getChildIndex(child2);
    // Both must be direct children here; the swap itself goes by index.
    if (index1 < 0 || index2 < 0) dz::throwString("swapChildren:Could not find children");
    swapChildrenAt(index1, index2);
}

void DisplayObjectContainer::swapChildrenAt(int32_t index1, int32_t index2) {
    int32_t last = dizGetNumChildren() - 1;
    if (index1 < 0 || index2 < 0 || index1 > last || index2 > last)
        throwRange("swapChildrenAt : index out of bounds");
    // Equal indexes return without telling the node, as nothing would change.
    if (index1 == index2) return;
    // The list is swapped before the node, the reverse of setChildIndex's order.
    std::swap(children()[index1], children()[index2]);
    dz::call(diz_doc_swap_children, {dizHandle, index1, index2});
}

bool DisplayObjectContainer::dizGetMouseChildren() {
    return dz::toBool(dz::call(diz_doc_get_mouse_children, {dizHandle}));
}

bool DisplayObjectContainer::dizSetMouseChildren(bool value) {
    dz::call(diz_doc_set_mouse_children, {dizHandle, value});
    return value;
}

int32_t DisplayObjectContainer::dizGetNumChildren() {
    // Counts the list on this side, not the node's children.
    return static_cast<int32_t>(children().size());
}

bool DisplayObjectContainer::dizGetTabChildren() {
    // Always false; the setter below ignores its value and also returns false.
    return false;
}

bool DisplayObjectContainer::dizSetTabChildren(bool value) {
    return false;
}

// Children first, then the container. A child that leaves during its turn is followed by the one that
// slides into its place; an entry that changed under the walk is visited again.
void DisplayObjectContainer::dizBroadcast(events::Event* event) {
    auto& items = children();
    for (size_t i = 0; i < items.size();) {
        DisplayObject* child = items[i];
        if (child) child->dizBroadcast(event);
        // If child left during its call, the next child now sits at i and is visited without
        // advancing. With [A, B, C] and A removing itself, B moves to 0 and comes next.
        if (i < items.size() && items[i] == child) ++i;
    }
    // The event reaches the container only after every child.
    dispatchEvent(event);
}

DisplayObject* DisplayObjectContainer::dizFindByID(int32_t id) {
    // Checks itself first, then each child's subtree in order, returning the first match or null.
    if (id == dizID) return this;
    for (DisplayObject* child : children())
        if (DisplayObject* found = child ? child->dizFindByID(id) : nullptr) return found;
    return nullptr;
}

void DisplayObjectContainer::dizGetObjectsUnderPoint(geom::Point* point, dz::Array<DisplayObject*>* list) {
    // The base entries for this container come before its children's, which follow in list order.
    DisplayObject::dizGetObjectsUnderPoint(point, list);
    for (DisplayObject* child : children())
        if (child) child->dizGetObjectsUnderPoint(point, list);
}

void DisplayObjectContainer::dizOnAdded(DisplayObject* object, bool onStage) {
    DisplayObject::dizOnAdded(object, onStage);
    // size() is read on each pass, so the loop follows the list as it stands at that moment.
    for (size_t i = 0; i < children().size(); ++i)
        if (DisplayObject* child = children()[i]) child->dizOnAdded(object, onStage);
}

void DisplayObjectContainer::dizOnRemoved(DisplayObject* object, bool wasOnStage) {
    DisplayObject::dizOnRemoved(object, wasOnStage);
    for (size_t i = 0; i < children().size(); ++i)
        if (DisplayObject* child = children()[i]) child->dizOnRemoved(object, wasOnStage);
}

} // namespace diz::display

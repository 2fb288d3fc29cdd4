#include "dizrt/Collector.h"
#include "dizrt/Array.h"
#include "dizrt/Bytes.h"
#include "dizrt/Registry.h"
#include <atomic>
#include <gc/gc.h>
#include <malloc.h>

namespace dz {

namespace {

std::atomic<long> requests{0};
thread_local int callbackDepth = 0;
thread_local bool collectionDue = false;

// A full collection, then the finalisers it made due; the native memory they freed (surfaces, sound
// data) goes back to the system, so a long session does not keep the peak of every screen it showed.
void collectNow() {
    GC_gcollect();
    runFinalizers();
    malloc_trim(0);
}

} // namespace

void startRuntime() {
    GC_set_finalize_on_demand(1);
    GC_allow_register_threads();
    registerClass(&Bytes::info);
    registerClass(&BytesError::info);
    BytesError::boot();
}

void collect() {
    ++requests;
    if (callbackDepth > 0) {
        collectionDue = true;
        return;
    }
    collectNow();
}

NativeCallback::NativeCallback() {
    ++callbackDepth;
}

NativeCallback::~NativeCallback() {
    if (--callbackDepth > 0) return;
    if (collectionDue) {
        collectionDue = false;
        collectNow();
    } else {
        runFinalizers();
    }
}

long collectionRequests() {
    return requests.load();
}

size_t allocatedBytes() {
    return GC_get_total_bytes();
}

void runFinalizers() {
    if (GC_should_invoke_finalizers()) GC_invoke_finalizers();
}

RegisteredThread::RegisteredThread() {
    GC_stack_base base;
    registered_ = GC_get_stack_base(&base) == GC_SUCCESS && GC_register_my_thread(&base) == GC_SUCCESS;
}

RegisteredThread::~RegisteredThread() {
    if (registered_) GC_unregister_my_thread();
}

Root::Root() : slot_(static_cast<Value*>(GC_MALLOC_UNCOLLECTABLE(sizeof(Value)))) {
    *slot_ = Value();
}
Root::Root(const Value& value) : Root() {
    *slot_ = value;
}
Root::Root(const Root& other) : Root(other.get()) {}
Root& Root::operator=(const Root& other) {
    *slot_ = other.get();
    return *this;
}
Root::~Root() {
    GC_FREE(slot_);
}

// The cell lives in pointer-free memory, so it does not keep its object alive; the collector clears
// it through the disappearing link when the object goes.
WeakSlot::WeakSlot(Object* object)
    : cell_(static_cast<void**>(GC_MALLOC_ATOMIC_UNCOLLECTABLE(sizeof(void*)))) {
    *cell_ = object;
    if (object) GC_general_register_disappearing_link(cell_, GC_base(object));
}

WeakSlot::~WeakSlot() {
    GC_unregister_disappearing_link(cell_);
    GC_FREE(cell_);
}

namespace {
void* readCell(void* cell) {
    return *static_cast<void**>(cell);
}
} // namespace

Object* WeakSlot::get() const {
    return static_cast<Object*>(GC_call_with_alloc_lock(&readCell, cell_));
}

Handle* Handle::make(int32_t kind, void* pointer, Finalizer finalizer) {
    auto* handle = new (PointerFreeGC) Handle(kind, pointer);
    if (finalizer) {
        handle->finalizer_ = finalizer;
        GC_register_finalizer_no_order(handle, &Handle::finalize, nullptr, nullptr, nullptr);
    }
    return handle;
}

void Handle::finalize(void* object, void*) {
    auto* handle = static_cast<Handle*>(object);
    if (handle->finalizer_) handle->finalizer_(handle->pointer_);
}

String Handle::toString() {
    return String("#handle");
}

} // namespace dz

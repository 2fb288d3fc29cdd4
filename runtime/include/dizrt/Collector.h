#pragma once
#include "Object.h"
#include <cstddef>

namespace dz {

// Starts the runtime after the collector: finalisers on demand, built-in classes registered.
void startRuntime();

// The one explicit full-collection request; runs pending finalisers afterwards. Inside a callback
// from native code the request is only noted: all requests of the outermost callback make one
// collection at its end, since the program asks for collections by the dozen in a single event.
void collect();
// Every request counts, whether it collected at once or was folded into a later collection.
long collectionRequests();
// Bytes the collector has handed out since start; tests and benchmarks compare two readings.
size_t allocatedBytes();
// Runs finalisers that became due; called at safe points by the native library.
void runFinalizers();

// Marks one call from native code into the program, for as long as it lives. The end of the outermost
// one on a thread is a safe point: a requested collection runs there, then the due finalisers.
class NativeCallback {
public:
    NativeCallback();
    ~NativeCallback();
    NativeCallback(const NativeCallback&) = delete;
    NativeCallback& operator=(const NativeCallback&) = delete;
};

// Lets a thread that the runtime did not start use collected memory, for as long as it lives. On a
// thread the collector already knows (the main thread) it does nothing.
class RegisteredThread {
public:
    RegisteredThread();
    ~RegisteredThread();
    RegisteredThread(const RegisteredThread&) = delete;
    RegisteredThread& operator=(const RegisteredThread&) = delete;

private:
    bool registered_;
};

// A value kept alive from memory the collector does not scan (native tables, callbacks).
class Root {
public:
    Root();
    explicit Root(const Value& value);
    Root(const Root& other);
    Root& operator=(const Root& other);
    ~Root();
    const Value& get() const { return *slot_; }
    void set(const Value& value) { *slot_ = value; }

private:
    Value* slot_;
};

// A weak slot: answers its object until the collector reclaims it, then null.
class WeakSlot {
public:
    explicit WeakSlot(Object* object);
    ~WeakSlot();
    WeakSlot(const WeakSlot&) = delete;
    WeakSlot& operator=(const WeakSlot&) = delete;
    Object* get() const;

private:
    void** cell_;
};

// An opaque native handle: a small pointer-free box with an optional finaliser.
class Handle final : public Object {
public:
    using Finalizer = void (*)(void* pointer);
    static Handle* make(int32_t kind, void* pointer, Finalizer finalizer = nullptr);
    int32_t kind() const { return kind_; }
    void* pointer() const { return pointer_; }
    String toString() override;

private:
    Handle(int32_t kind, void* pointer) : kind_(kind), pointer_(pointer) {}
    int32_t kind_;
    void* pointer_;
    Finalizer finalizer_ = nullptr;
    static void finalize(void* object, void* data);
};

} // namespace dz

#define DZ_INIT()                                                                                            \
    do {                                                                                                     \
        GC_INIT();                                                                                           \
        ::dz::startRuntime();                                                                                \
    } while (0)

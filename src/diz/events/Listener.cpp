#include "diz/events/Listener.h"
#include "diz/events/Event.h"

namespace diz::events {

DZ_MEMBERS(Listener){
    DZ_FIELD(Listener, mID),         DZ_FIELD_UNLISTED(Listener, mListner), DZ_FIELD(Listener, mPriority),
    DZ_FIELD(Listener, mUseCapture), DZ_METHOD(Listener, dispatchEvent),    DZ_METHOD(Listener, Is),
    DZ_STATIC(Listener, sIDs),
};
DZ_DEFINE_CLASS(Listener, "diz.events.Listener", nullptr, &Listener::boot, dz::Value, bool, int32_t);

void Listener::boot() {
    sIDs = 1;
}

Listener::Listener(dz::Value listener, bool useCapture, int32_t priority)
    : mID(sIDs++), mListner(listener), mPriority(priority), mUseCapture(useCapture) {}

void Listener::dispatchEvent(Event* event) {
    dz::call(mListner, {dz::Value(event)});
}

// Equality rather than identity, so a separately made bound method of the same object and method matches.
bool Listener::Is(dz::Value listener, bool useCapture) {
    return mUseCapture == useCapture && dz::valuesEqual(mListner, listener);
}

} // namespace diz::events

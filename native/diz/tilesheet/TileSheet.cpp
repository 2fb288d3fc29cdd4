/*
 * A TileSheet retains its surface for its whole life; a program handle owns a heap-held shared_ptr
 * to the sheet, deleted by releaseSheet, so the sheet lasts until the handle and every drawing
 * holding it let go.
 */
#include "tilesheet/TileSheet.h"
#include "core/Values.h"

namespace diz::tilesheet {

TileSheet::TileSheet(bitmap::Surface* surface) : surface_(surface) {
    if (surface_) surface_->retain();
}

TileSheet::~TileSheet() {
    if (surface_) surface_->release();
}

namespace {
void releaseSheet(void* pointer) {
    delete static_cast<std::shared_ptr<TileSheet>*>(pointer);
}
} // namespace

dz_value makeTileSheetHandle(std::shared_ptr<TileSheet> sheet) {
    return dz_handle_new(native::TilesheetHandle, new std::shared_ptr<TileSheet>(std::move(sheet)),
                         &releaseSheet);
}

std::shared_ptr<TileSheet> tileSheetFrom(dz_value handle) {
    auto* held = static_cast<std::shared_ptr<TileSheet>*>(dz_handle_pointer(handle, native::TilesheetHandle));
    return held ? *held : nullptr;
}

} // namespace diz::tilesheet

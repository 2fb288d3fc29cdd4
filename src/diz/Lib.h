#pragma once
#include "dizrt/Convert.h"
#include "dizrt/Members.h"

namespace diz::display {
class BitmapData;
class ManagedStage;
class MovieClip;
class Stage;
} // namespace diz::display

namespace diz {

// The engine's entry: asks the native library for the main window, builds the stage on it and calls
// the application back; keeps the root clip, reads the clock in milliseconds and opens links.
class Lib : public dz::Object {
    DZ_CLASS(Lib)
public:
    explicit Lib(dz::EmptyTag e) : Object(e) {}

    static void create(dz::Function* onReady, int32_t width, int32_t height, dz::Opt<double> frameRate,
                       dz::Opt<int32_t> color, dz::Opt<int32_t> flags, dz::Opt<dz::String> title,
                       dz::Opt<dz::String> packageId, display::BitmapData* icon);
    static display::MovieClip* dizGetCurrent();
    static display::Stage* dizGetStage();
    static display::ManagedStage* createManagedStage(int32_t width, int32_t height);
    static void dizSetCurrentStage(display::Stage* stage);
    static void close();
    static void forceClose();
    static void exit();
    static int32_t getTimer();
    static void getURL(dz::Object* request, dz::String target);
    static void setAssetBase(dz::String folder);
    static void setIcon(dz::String path);
    static void postUICallback(dz::Function* callback);
    static void boot();

    static inline int32_t FULLSCREEN = 1;
    static inline int32_t BORDERLESS = 2;
    static inline int32_t RESIZABLE = 4;
    static inline int32_t HARDWARE = 8;
    static inline int32_t VSYNC = 16;
    static inline int32_t HW_AA = 32;
    static inline int32_t HW_AA_HIRES = 96;
    static inline bool sIsInit = false;
    static inline int32_t initWidth = 0;
    static inline int32_t initHeight = 0;
    static inline dz::Value dizMainFrame;
    static inline display::Stage* dizStage = nullptr;
    static inline display::MovieClip* dizCurrent = nullptr;
    static inline dz::Value diz_get_frame_stage;
    static inline dz::Value diz_set_asset_base;
    static inline dz::Value diz_get_url;
};

} // namespace diz

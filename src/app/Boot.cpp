/*
 * Starts the runtime's classes in a fixed order. One table lists every class's info record, with
 * bases ahead of their subclasses. bootAll registers the table from its last entry back to its
 * first, then runs the two early native steps, and only then asks the runtime to run the static
 * initialisation of everything registered. bootOrder exposes the same table read-only, so a caller
 * sees exactly the order used here. main calls bootAll before ApplicationMain::main.
 */
#include "app/Boot.h"
#include "app/ApplicationMain.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/DraggableObject.h"
#include "com/qarlo/zeltrin/Game.h"
#include "com/qarlo/zeltrin/GameObject.h"
#include "com/qarlo/zeltrin/GameScroller.h"
#include "com/qarlo/zeltrin/GenericObject.h"
#include "com/qarlo/zeltrin/IntroScreen.h"
#include "com/qarlo/zeltrin/MenuScroller.h"
#include "com/qarlo/zeltrin/ObjectsScroller.h"
#include "com/qarlo/zeltrin/ScrollerObject.h"
#include "com/qarlo/zeltrin/ToolBar.h"
#include "com/qarlo/zeltrin/ZeltrinPonu.h"
#include "diz/Lib.h"
#include "diz/Loader.h"
#include "diz/Timer.h"
#include "diz/display/Bitmap.h"
#include "diz/display/BitmapData.h"
#include "diz/display/BlendMode.h"
#include "diz/display/CapsStyle.h"
#include "diz/display/DisplayObject.h"
#include "diz/display/DisplayObjectContainer.h"
#include "diz/display/GradientType.h"
#include "diz/display/Graphics.h"
#include "diz/display/IBitmapDrawable.h"
#include "diz/display/IGraphicsData.h"
#include "diz/display/InteractiveObject.h"
#include "diz/display/InterpolationMethod.h"
#include "diz/display/JointStyle.h"
#include "diz/display/LineScaleMode.h"
#include "diz/display/ManagedStage.h"
#include "diz/display/MovieClip.h"
#include "diz/display/PixelSnapping.h"
#include "diz/display/Shape.h"
#include "diz/display/SpreadMethod.h"
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/display/StageAlign.h"
#include "diz/display/StageDisplayState.h"
#include "diz/display/StageQuality.h"
#include "diz/display/StageScaleMode.h"
#include "diz/display/Tilesheet.h"
#include "diz/display/TouchInfo.h"
#include "diz/display/TriangleCulling.h"
#include "diz/errors/EOFError.h"
#include "diz/errors/Error.h"
#include "diz/errors/RangeError.h"
#include "diz/events/Event.h"
#include "diz/events/EventDispatcher.h"
#include "diz/events/EventPhase.h"
#include "diz/events/FocusEvent.h"
#include "diz/events/IEventDispatcher.h"
#include "diz/events/IOErrorEvent.h"
#include "diz/events/KeyboardEvent.h"
#include "diz/events/Listener.h"
#include "diz/events/MouseEvent.h"
#include "diz/events/ProgressEvent.h"
#include "diz/events/TouchEvent.h"
#include "diz/filters/BitmapFilter.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "diz/geom/Transform.h"
#include "diz/installer/Assets.h"
#include "diz/media/ID3Info.h"
#include "diz/media/Sound.h"
#include "diz/media/SoundChannel.h"
#include "diz/media/SoundLoaderContext.h"
#include "diz/media/SoundTransform.h"
#include "diz/net/URLLoader.h"
#include "diz/net/URLLoaderDataFormat.h"
#include "diz/net/URLRequest.h"
#include "diz/text/Font.h"
#include "diz/text/FontStyle.h"
#include "diz/text/FontType.h"
#include "diz/text/TextField.h"
#include "diz/text/TextFieldAutoSize.h"
#include "diz/text/TextFieldType.h"
#include "diz/text/TextFormat.h"
#include "diz/ui/Multitouch.h"
#include "diz/ui/MultitouchInputMode.h"
#include "diz/utils/ByteArray.h"
#include "diz/utils/Endian.h"
#include "diz/utils/IDataInput.h"
#include "diz/utils/WeakRef.h"
#include "diz/webos/WebOS.h"
#include "dizrt/Registry.h"
#include "motion/Actuate.h"
#include "motion/Actuator.h"
#include "motion/Expo.h"
#include <iterator>

namespace app {

namespace {

// Classes in the order their static initialisations run: each after its base, the loader before
// every class that binds primitives. Registration runs in the reverse order.
const dz::ClassInfo* const classesInBootOrder[] = {
    &diz::Loader::info,
    &diz::geom::Point::info,
    &diz::geom::Rectangle::info,
    &diz::geom::Matrix::info,
    &diz::geom::ColorTransform::info,
    &diz::events::EventPhase::info,
    &diz::events::Event::info,
    &diz::events::MouseEvent::info,
    &diz::events::TouchEvent::info,
    &diz::events::KeyboardEvent::info,
    &diz::events::FocusEvent::info,
    &diz::events::TextEvent::info,
    &diz::events::ErrorEvent::info,
    &diz::events::IOErrorEvent::info,
    &diz::events::ProgressEvent::info,
    &com::qarlo::utils::Custom_Event::info,
    &diz::events::IEventDispatcher::info,
    &diz::events::Listener::info,
    &diz::events::EventDispatcher::info,
    &diz::errors::Error::info,
    &diz::errors::EOFError::info,
    &diz::errors::RangeError::info,
    &diz::geom::Transform::info,
    &diz::display::DisplayObject::info,
    &diz::display::InteractiveObject::info,
    &diz::display::DisplayObjectContainer::info,
    &diz::display::Sprite::info,
    &diz::display::MovieClip::info,
    &diz::display::Shape::info,
    &diz::display::StageAlign::info,
    &diz::display::StageDisplayState::info,
    &diz::display::StageQuality::info,
    &diz::display::StageScaleMode::info,
    &diz::display::TouchInfo::info,
    &diz::display::Stage::info,
    &diz::display::ManagedStage::info,
    &diz::utils::WeakRef::info,
    &diz::utils::Endian::info,
    &diz::utils::IDataInput::info,
    &diz::utils::ByteArray::info,
    &diz::net::URLRequest::info,
    &diz::net::URLLoaderDataFormat::info,
    &diz::net::URLLoader::info,
    &diz::media::SoundTransform::info,
    &diz::media::SoundLoaderContext::info,
    &diz::media::ID3Info::info,
    &diz::media::SoundChannel::info,
    &diz::media::Sound::info,
    &diz::text::FontStyle::info,
    &diz::text::FontType::info,
    &diz::text::TextFieldAutoSize::info,
    &diz::text::TextFieldType::info,
    &diz::text::TextFormat::info,
    &diz::text::Font::info,
    &diz::display::CapsStyle::info,
    &diz::display::JointStyle::info,
    &diz::display::LineScaleMode::info,
    &diz::display::GradientType::info,
    &diz::display::SpreadMethod::info,
    &diz::display::InterpolationMethod::info,
    &diz::display::TriangleCulling::info,
    &diz::display::PixelSnapping::info,
    &diz::display::BlendMode::info,
    &diz::display::IBitmapDrawable::info,
    &diz::display::BitmapData::info,
    &diz::display::IGraphicsData::info,
    &diz::display::Graphics::info,
    &diz::display::Tilesheet::info,
    &diz::display::Bitmap::info,
    &diz::filters::BitmapFilter::info,
    &diz::text::TextField::info,
    &diz::installer::Assets::info,
    &diz::Timer::info,
    &diz::Lib::info,
    &diz::ui::MultitouchInputMode::info,
    &diz::ui::Multitouch::info,
    &diz::webos::WebOS::info,
    &motion::Expo::info,
    &motion::Actuator::info,
    &motion::Actuate::info,
    &com::qarlo::zeltrin::BitmapContainer::info,
    &com::qarlo::zeltrin::ToolBar::info,
    &com::qarlo::zeltrin::GenericObject::info,
    &com::qarlo::zeltrin::GameObject::info,
    &com::qarlo::zeltrin::ScrollerObject::info,
    &com::qarlo::zeltrin::DraggableObject::info,
    &com::qarlo::zeltrin::ObjectsScroller::info,
    &com::qarlo::zeltrin::GameScroller::info,
    &com::qarlo::zeltrin::MenuScroller::info,
    &com::qarlo::zeltrin::Game::info,
    &com::qarlo::zeltrin::IntroScreen::info,
    &com::qarlo::zeltrin::ZeltrinPonu::info,
    &ApplicationMain::info,
};

// The early steps, after every registration and before any static initialisation. The multitouch
// statics belong first, before the bridge. The bridge's binding is the run's first lookup of the
// native library, so a missing library ends start-up here.
void runEarlySteps() {
    // Both early calls run after the registration loop, so the classes they belong to are already
    // registered with the runtime when they run.
    diz::ui::Multitouch::setEarlyStatics();
    // If this throws, the exception leaves bootAll before bootRegisteredClasses is reached, so no
    // class's static initialisation runs at all.
    diz::utils::ByteArray::initBridge();
}

} // namespace

// The span views the file-scope array directly, so it stays valid for the whole run and needs no
// copy. Its first entry is the loader and its last is ApplicationMain.
std::span<const dz::ClassInfo* const> bootOrder() {
    // The array converts to a span of its full length. Adding a class to the table therefore
    // changes both this view and the boot order, with no other edit.
    return classesInBootOrder;
}

// Three phases run in a fixed order: register, early steps, static initialisation. The first
// classes registered are ApplicationMain, ZeltrinPonu and IntroScreen; the last are Rectangle,
// Point and the loader.
void bootAll() {
    for (auto it = std::rbegin(classesInBootOrder); it != std::rend(classesInBootOrder); ++it)
        dz::registerClass(*it);
    // This call sits between the two runtime calls: after the loop every class is registered, and
    // no class has been initialised yet.
    runEarlySteps();
    // Each class's boot function runs here. Statics such as Custom_Event's DEFAULT_NAME therefore
    // hold no set value until this call returns.
    dz::bootRegisteredClasses();
}

} // namespace app

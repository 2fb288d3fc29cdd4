/*
 * Helpers for the network tests. Recorder turns each event a loader dispatches into text through
 * describe. pollUntil and settle drive URLLoader::dizPollData, so asynchronous transfers advance
 * as they would under the stage. The rest build requests, read loaded data as text or bytes, and
 * set transfer limits through a harness function.
 */
#pragma once
#include "diz/Loader.h"
#include "diz/events/IOErrorEvent.h"
#include "diz/events/ProgressEvent.h"
#include "diz/net/URLLoader.h"
#include "diz/net/URLLoaderDataFormat.h"
#include "diz/utils/ByteArray.h"
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

using diz::net::URLLoader;
using diz::net::URLLoaderDataFormat;
using diz::net::URLRequest;

// Progress becomes "progress loaded/total", an IOErrorEvent "ioError text #id", another Event its
// type, and anything else, including null, "?".
inline std::string describe(dz::Object* object) {
    if (auto* progress = dynamic_cast<diz::events::ProgressEvent*>(object))
        return "progress " + std::to_string(progress->bytesLoaded) + "/" +
               std::to_string(progress->bytesTotal);
    if (auto* error = dynamic_cast<diz::events::IOErrorEvent*>(object))
        return "ioError " + std::string(dz::toText(dz::Value(error->text)).view()) + " #" +
               std::to_string(error->errorID);
    auto* event = dynamic_cast<diz::events::Event*>(object);
    return event ? std::string(event->dizGetType().view()) : "?";
}

// Every event a loader dispatches, as text: "open", "progress 5/10", "complete", "ioError TEXT #ID".
class Recorder {
public:
    // Each listener's closure holds its own reference to log_, so the vector stays alive as long
    // as the listeners do, even after the Recorder is gone.
    explicit Recorder(URLLoader* loader) : log_(std::make_shared<std::vector<std::string>>()) {
        for (const char* type : {"open", "progress", "complete", "ioError"})
            loader->addEventListener(type,
                                     dz::Value(dz::makeClosure([log = log_](std::span<const dz::Value> args) {
                                         log->push_back(describe(dz::arg(args, 0).object()));
                                         return dz::Value();
                                     })));
    }
    const std::vector<std::string>& events() const { return *log_; }
    // rfind(prefix, 0) == 0 is a prefix test, so every ioError counts as an ending, whatever its
    // text.
    int finals() const {
        int count = 0;
        for (const std::string& event : *log_)
            count += event == "complete" || event.rfind("ioError", 0) == 0;
        return count;
    }
    std::string last() const { return log_->empty() ? "" : log_->back(); }
    void clear() { log_->clear(); }

private:
    std::shared_ptr<std::vector<std::string>> log_;
};

// Polls like the stage does until `done` holds or a few seconds have passed; whether it held.
template <class Done> bool pollUntil(Done&& done, double seconds = 5) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Each pass gives pending transfers a chance to move and dispatch events.
        URLLoader::dizPollData();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Polls until the loader has ended, then a little longer to catch a second ending.
inline void settle(const Recorder& recorder) {
    EXPECT_TRUE(pollUntil([&] { return recorder.finals() > 0; })) << "no ending";
    // About 10 ms of further polls after the first ending, so a duplicate ending would raise
    // finals to 2.
    for (int i = 0; i < 5; ++i) {
        URLLoader::dizPollData();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(recorder.finals(), 1);
}

inline URLRequest* request(const std::string& url) {
    return new URLRequest(dz::String(url));
}

inline std::string textOf(const dz::Value& value) {
    return std::string(dz::toText(value).view());
}

inline std::string bytesOf(const dz::Value& value) {
    auto* array = dynamic_cast<diz::utils::ByteArray*>(value.object());
    // "(not bytes)" makes a comparison fail readably when the data is not a ByteArray.
    return array ? std::string(reinterpret_cast<const char*>(array->b), array->length) : "(not bytes)";
}

// Lowers the transfer limits for transfers created afterwards; zeros restore the defaults.
inline void setTransferLimits(int connectMs, int stallMs, int bodyBytes) {
    // Static, so the harness function is looked up on the first call only.
    static dz::Value set(diz::Loader::load("harness_set_transfer_limits", 3));
    dz::call(set, {dz::Value(connectMs), dz::Value(stallMs), dz::Value(bodyBytes)});
}

} // namespace net_test

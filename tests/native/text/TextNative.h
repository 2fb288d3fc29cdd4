#pragma once
// Text-field tests drive the native library as the program does, through its primitives, and look
// at the library's own objects only for what no primitive shows.
#include "diz/Loader.h"
#include "dizrt/Function.h"
#include "dizrt/Record.h"
#include "dizrt/native.h"
#include "nodes/NodeHandle.h"
#include "text/TextContent.h"
#include <bit>
#include <gtest/gtest.h>
#include <string>

namespace textnative {

inline dz::Value call(const char* name, std::initializer_list<dz::Value> args) {
    dz::Function* primitive = diz::Loader::load(name, static_cast<int32_t>(args.size()));
    if (!primitive) ADD_FAILURE() << name << " is not exported with " << args.size() << " arguments";
    return dz::call(dz::Value(primitive), args);
}

inline dz::Value newField(const char* text = nullptr) {
    dz::Value field = call("diz_text_field_create", {});
    if (text) call("diz_text_field_set_text", {field, text});
    return field;
}

inline std::string textOf(const dz::Value& v) {
    return v.isNull() ? std::string("<null>") : std::string(dz::toText(v).view());
}

inline diz::text::TextContent& contentOf(const dz::Value& handle) {
    return *diz::text::textFieldOf(diz::nodes::nodeFrom(std::bit_cast<dz_value>(handle)));
}

inline double number(const dz::Value& v) {
    return dz::toFloat(v);
}

} // namespace textnative

#include "com/qarlo/zeltrin/CatalogueLink.h"
#include "diz/webos/WebOS.h"
#include <cstdio>

namespace com::qarlo::zeltrin::CatalogueLink {

namespace {

void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[7];
                std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
                out += code;
            } else {
                out += c;
            }
        }
    }
}

} // namespace

std::string parameters(std::string_view address) {
    std::string text = "{\"target\":\"";
    appendEscaped(text, address);
    text += "\"}";
    return text;
}

void open() {
    diz::webos::WebOS::PDLServiceCall(dz::String(SERVICE), dz::String(parameters(ADDRESS)));
}

} // namespace com::qarlo::zeltrin::CatalogueLink

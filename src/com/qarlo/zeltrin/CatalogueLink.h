#pragma once
#include "dizrt/String.h"
#include <string>
#include <string_view>

// The catalogue page of the full edition, which the home screen's promotion card and the locked set
// card open through the platform's application manager.
namespace com::qarlo::zeltrin::CatalogueLink {

inline constexpr std::string_view SERVICE = "service://app-manager/open";
inline constexpr std::string_view ADDRESS =
    "http://developer.qarlo-catalogue.net/appredirect/?packageid=com.qarlo.zeltrinponu";

// The parameter text of the call: {"target":"ADDRESS"}, the address escaped as a JSON string.
std::string parameters(std::string_view address);

// Asks the platform to open the catalogue page; nothing comes back.
void open();

} // namespace com::qarlo::zeltrin::CatalogueLink

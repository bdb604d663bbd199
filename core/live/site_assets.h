// The style sheet and the script of the results website (live_site.h).
#pragma once

#include <string_view>

namespace trg::core {

std::string_view SiteStyle();
std::string_view SiteScript();

}  // namespace trg::core

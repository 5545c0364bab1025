#pragma once

#include <string>
#include <string_view>

namespace plat {

// Line breaks as the multi-line fields keep them: every CR LF, lone CR and LF becomes one LF.
std::string ToFieldBreaks(std::string_view Text);
// A field's text as its control hands it out: every LF as CR LF.
std::string FromFieldBreaks(std::string_view Text);

}  // namespace plat

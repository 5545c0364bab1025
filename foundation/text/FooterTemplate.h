#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace skelda::foundation {

// The text of column ACol in the row the footer previews; empty for a column the grid lacks.
using TFooterColumnText = std::function<std::string(int ACol)>;

// The footer template with each tag "<#n>" replaced by the text of column n: the characters
// between "<#" and the next ">" are read as a decimal column number, and a tag that holds no
// number gives nothing. The replacements are not scanned again. A "<#" with no ">" after it
// shows the rest of the template as it stands.
std::string FillFooterTemplate(std::string_view Template, const TFooterColumnText& ColumnText);

}  // namespace skelda::foundation

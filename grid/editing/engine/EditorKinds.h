#pragma once

#include "grid/cells/TEditorType.h"

namespace skelda::grid {

// The kinds the library's in-place text editor serves; every other kind is a special editor
// (or none).
[[nodiscard]] bool IsTextEditorKind(TEditorType Kind);

}  // namespace skelda::grid

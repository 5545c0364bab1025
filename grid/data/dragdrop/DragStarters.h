#pragma once

#include "grid/data/dragdrop/OleInterfaces.h"
#include "grid/data/dragdrop/TVEEDropSource.h"

#include "platform/core/TStream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace skelda::grid {

// The two ways a drag out of a grid starts: each makes the data object, runs Loop with it and
// Source, and holds both only for the call, so a source nobody else holds is freed on return.
//
// The result is Loop's, but DRAGDROP_S_CANCEL when the last feedback had no effect (the drop fell
// on a target that refused it). Effect comes back as the effect of the drop, within AllowedEffects,
// and none for a cancel or a failure, so a move is never undone for nothing.

// Cells: Text as plain text, Rtf (empty for none) as RTF, Stream's whole content (none for no cell
// stream) as the cells; the stream is read during the call only.
HRESULT StartCellDragDrop(IDragDropLoop& Loop, std::shared_ptr<TVEEDropSource> Source, const std::string& Text,
                          const std::string& Rtf, std::uint32_t& Effect, std::uint32_t AllowedEffects,
                          const plat::TMemoryStream* Stream);
// One column, by its index.
HRESULT StartColumnDragDrop(IDragDropLoop& Loop, std::shared_ptr<TVEEDropSource> Source, std::int32_t Column,
                            std::uint32_t AllowedEffects, std::uint32_t& Effect);

}  // namespace skelda::grid

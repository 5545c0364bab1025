#pragma once

// Answers that the adapters of the keys', the selection's and the editors' hosts give alike. Only
// the grid's own files include this.

#include "foundation/HtmlControlTags.h"
#include "foundation/text/TextKinds.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/support/GridLines.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/DialogKeys.h"
#include "platform/controls/core/FireAlive.h"

#include <string>

namespace skelda::grid {

using namespace foundation;

// The cell's text is mini-HTML holding a form control: such a cell takes keys and characters in
// its controls.
[[nodiscard]] inline bool HoldsFormControls(TVezEzuzorEvad& AGrid, TRealCol ACol, TShownRow ARow)
{
    const std::string Text = AGrid.GetCellText(ACol.Index(), ARow.Index());
    return GetTextKind(Text, AGrid.GetEnableHTML()) == tkHtml && foundation::HasControlTag(Text);
}

// The grid's option switched on or off, the others as they are.
inline void SwitchGridOption(TVezEzuzorEvad& AGrid, plat::TGridOption AOption, bool On)
{
    plat::TGridOptions Options = AGrid.GetOptions();
    if (On)
        Options.Include(AOption);
    else
        Options.Exclude(AOption);
    AGrid.SetOptions(Options);
}

// The grid takes Key now as the message loop delivers a posted key (the dialog keys included);
// false when the grid went.
[[nodiscard]] inline bool PassKeyToGrid(TVezEzuzorEvad& AGrid, unsigned Key)
{
    plat::TMessage Message{plat::WM_KEYDOWN, Key, 0, 0};
    return plat::FireAlive(AGrid, [&] { plat::PerformPosted(&AGrid, Message); });
}

}  // namespace skelda::grid

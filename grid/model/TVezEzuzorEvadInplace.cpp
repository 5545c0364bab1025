// The in-place editor over plain cells: made on the first edit, and its settings; the grid answers
// TInplaceEditHost in hosts/TInplaceEditHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/model/hosts/TInplaceEditHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "grid/support/OnExit.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/LocaleSettings.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

TVezInplaceEdit* TVezEzuzorEvad::NormalEdit() const
{
    return dynamic_cast<TVezInplaceEdit*>(InplaceEditor());
}

plat::TInplaceEdit* TVezEzuzorEvad::CreateEditor()
{
    return new TVezInplaceEdit(this, *FState->InplaceEditHost);
}

}  // namespace skelda::grid

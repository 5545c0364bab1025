/*
 * Builds the footer bar's settings around an owned button collection whose changes are forwarded
 * to ButtonsChanged; Assign and AssignColors copy only from another footer appearance.
 */
#include "dropdowns/base/TFooterAppearance.h"

namespace skelda::dropdowns {

TFooterAppearance::TFooterAppearance() : FButtons(std::make_unique<TFooterButtons>())
{
    // Every later change to the button collection reaches the bar through ButtonsChanged.
    FButtons->OnChange = [this](plat::TObject*) { ButtonsChanged(); };
}

TFooterAppearance::~TFooterAppearance() = default;

void TFooterAppearance::SetButtons(const TFooterButtons& Value)
{
    FButtons->Assign(Value);
}

void TFooterAppearance::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TFooterAppearance*>(&Source);
    if (!source)
        return;
    // Bar settings go first, then the size grip and copies of the source's buttons.
    AssignBar(*source);
    FSizeGrip = source->FSizeGrip;
    FButtons->Assign(*source->FButtons);
}

void TFooterAppearance::AssignColors(const plat::TPersistent& Source)
{
    if (const auto* source = dynamic_cast<const TFooterAppearance*>(&Source))
        AssignBarColors(*source);
}

}  // namespace skelda::dropdowns

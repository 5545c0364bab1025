/*
 * Builds the header bar's settings with a Tahoma font and an owned button collection whose changes
 * are forwarded to ButtonsChanged; copying works only between header appearances.
 */
#include "dropdowns/base/THeaderAppearance.h"

#include "platform/graphics/TFont.h"

namespace skelda::dropdowns {

THeaderAppearance::THeaderAppearance() : FButtons(std::make_unique<THeaderButtons>())
{
    Font().SetName("Tahoma");
    FButtons->OnChange = [this](plat::TObject*) { ButtonsChanged(); };
}

THeaderAppearance::~THeaderAppearance() = default;

void THeaderAppearance::SetButtons(const THeaderButtons& Value)
{
    FButtons->Assign(Value);
}

void THeaderAppearance::Assign(const plat::TPersistent& Source)
{
    // A source of any other class leaves this header unchanged instead of raising.
    const auto* source = dynamic_cast<const THeaderAppearance*>(&Source);
    if (!source)
        return;
    AssignBar(*source);
    FButtons->Assign(*source->FButtons);
}

void THeaderAppearance::AssignColors(const plat::TPersistent& Source)
{
    if (const auto* source = dynamic_cast<const THeaderAppearance*>(&Source))
        AssignBarColors(*source);
}

}  // namespace skelda::dropdowns

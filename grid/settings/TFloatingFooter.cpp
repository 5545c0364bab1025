#include "grid/settings/TFloatingFooter.h"

namespace skelda::grid {

void TFloatingFooter::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TFloatingFooter*>(&Source);
    if (!source)
        return;
    FCalculateHiddenRows = source->FCalculateHiddenRows;
    FColor = source->FColor;
    FColumn = source->FColumn;
    FCustomTemplate = source->FCustomTemplate;
    FFooterStyle = source->FFooterStyle;
    // The visibility notice puts the copied style and look into effect as well.
    SetVisible(source->FVisible);
    SetShowHint(source->FShowHint);
}

void TFloatingFooter::Changed(TFooterChange What)
{
    if (OnChange)
        OnChange(this, What);
}

void TFloatingFooter::SetVisible(bool Value)
{
    FVisible = Value;
    Changed(TFooterChange::Visible);
}

void TFloatingFooter::SetHeight(int Value)
{
    FHeight = Value;
    Changed(TFooterChange::Height);
}

void TFloatingFooter::SetColor(plat::TColor Value)
{
    FColor = Value;
    Changed(TFooterChange::Look);
}

void TFloatingFooter::SetBorderColor(plat::TColor Value)
{
    if (FBorderColor == Value)
        return;
    FBorderColor = Value;
    Changed(TFooterChange::Look);
}

void TFloatingFooter::SetColumn(int Value)
{
    FColumn = Value;
    Changed(TFooterChange::Look);
}

void TFloatingFooter::SetFooterStyle(TFooterStyle Value)
{
    FFooterStyle = Value;
    Changed(TFooterChange::Style);
}

void TFloatingFooter::SetCustomTemplate(const std::string& Value)
{
    FCustomTemplate = Value;
    Changed(TFooterChange::Look);
}

void TFloatingFooter::SetShowHint(bool Value)
{
    FShowHint = Value;
    Changed(TFooterChange::ShowHint);
}

}  // namespace skelda::grid

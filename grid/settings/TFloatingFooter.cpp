/*
 * Implements the floating footer's Assign and setters. Each setter stores its field, then reports
 * the kind of change to OnChange. Assign copies most fields silently and relies on the later
 * notices.
 */
#include "grid/settings/TFloatingFooter.h"

namespace skelda::grid {

void TFloatingFooter::Assign(const plat::TPersistent& Source)
{
    // Any other TPersistent kind casts to null and leaves every field as it was.
    const auto* source = dynamic_cast<const TFloatingFooter*>(&Source);
    if (!source)
        return;
    // Written directly, so no notice goes out for these fields on their own.
    FCalculateHiddenRows = source->FCalculateHiddenRows;
    FColor = source->FColor;
    FColumn = source->FColumn;
    FCustomTemplate = source->FCustomTemplate;
    FFooterStyle = source->FFooterStyle;
    // The visibility notice puts the copied style and look into effect as well.
    SetVisible(source->FVisible);
    // Through its setter too, so a second notice follows the Visible one.
    SetShowHint(source->FShowHint);
}

void TFloatingFooter::Changed(TFooterChange What)
{
    // With no handler set, writes are stored silently.
    if (OnChange)
        OnChange(this, What);
}

void TFloatingFooter::SetVisible(bool Value)
{
    Store(FVisible, Value, TFooterChange::Visible);
}

void TFloatingFooter::SetHeight(int Value)
{
    Store(FHeight, Value, TFooterChange::Height);
}

void TFloatingFooter::SetColor(plat::TColor Value)
{
    Store(FColor, Value, TFooterChange::Look);
}

void TFloatingFooter::SetBorderColor(plat::TColor Value)
{
    // The only setter that skips equal values, so rewriting the same border colour causes no
    // repaint.
    if (FBorderColor == Value)
        return;
    FBorderColor = Value;
    Changed(TFooterChange::Look);
}

void TFloatingFooter::SetColumn(int Value)
{
    Store(FColumn, Value, TFooterChange::Look);
}

void TFloatingFooter::SetFooterStyle(TFooterStyle Value)
{
    Store(FFooterStyle, Value, TFooterChange::Style);
}

void TFloatingFooter::SetCustomTemplate(const std::string& Value)
{
    Store(FCustomTemplate, Value, TFooterChange::Look);
}

void TFloatingFooter::SetShowHint(bool Value)
{
    Store(FShowHint, Value, TFooterChange::ShowHint);
}

}  // namespace skelda::grid

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

void TVezEzuzorEvad::SetStyle(foundation::TZORStyle AStyle)
{
    FStyles->SetStyle(AStyle);
}

void TVezEzuzorEvad::SetComponentStyle(foundation::TZORStyle AStyle)
{
    FStyles->SetComponentStyle(AStyle);
}

void TVezEzuzorEvad::SetColorTones(const foundation::TColorTones& ATones)
{
    FStyles->SetColorTones(ATones);
}

// The drop-down editors are made on first use and do not exist yet, so no drop-down takes a
// style or tones; each kind will answer here, in the order the styles call them.
void TVezEzuzorEvad::StyleDropDown(TDropDownKind, foundation::TZORStyle) {}

void TVezEzuzorEvad::ToneDropDown(TDropDownKind, const foundation::TColorTones&) {}

// The in-place editors have no button or border colours of their own yet; they will take the
// tones' here.
void TVezEzuzorEvad::ToneInplaceEditors(const TEditorTones&) {}

}  // namespace skelda::grid

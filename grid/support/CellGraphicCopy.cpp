/*
 * Copies what a cell's references and whole cell objects hold, from one cell or grid to another.
 * CopyCellReference goes by what the source holds: a colour or a borrowed pointer passes as it is,
 * and an owned object is rebuilt. An index list is rebuilt by CopyIntList; any other owned object
 * tries each copyable class through OwnCopyOf. CopyCellGraphic assigns the whole object first and
 * then rebinds an owned index list to the new cell and change event.
 */
#include "grid/support/CellGraphicCopy.h"

#include "grid/support/TCellGraphic.h"
#include "grid/support/TFilePicture.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TPicture.h"

namespace skelda::grid {

namespace {

// Tries one class only and returns false without touching Target when Object is not a T, so the
// caller can chain the classes with || and stop at the first that matches.
template <typename T>
bool OwnCopyOf(const plat::TObject* Object, TCellReference& Target)
{
    const auto* Source = dynamic_cast<const T*>(Object);
    if (!Source)
        return false;
    auto Copy = std::make_unique<T>();
    Copy->Assign(*Source);
    Target.Own(std::move(Copy));
    return true;
}

std::unique_ptr<TIntList> CopyIntList(const TIntList& List, int ACol, int ARow, const TImageChangeEvent& Changed)
{
    auto Copy = std::make_unique<TIntList>(ACol, ARow);
    for (int I = 0; I < List.Count(); ++I)
        Copy->Add(List.GetValue(I));
    Copy->OnChange = Changed;
    return Copy;
}

}  // namespace

void CopyCellReference(const TCellReference& Source, TCellReference& Target)
{
    if (&Source == &Target)
        return;
    if (Source.IsColor()) {
        Target.SetColor(Source.GetColor());
        return;
    }
    plat::TObject* Object = Source.GetObject();
    if (!Object) {
        Target.Clear();
        return;
    }
    if (!Source.IsOwned()) {
        Target.Borrow(Object);
        return;
    }
    if (const auto* List = dynamic_cast<const TIntList*>(Object)) {
        Target.Own(CopyIntList(*List, List->GetCol(), List->GetRow(), List->OnChange));
        return;
    }
    if (!(OwnCopyOf<plat::TBitmap>(Object, Target) || OwnCopyOf<plat::TIcon>(Object, Target) ||
          OwnCopyOf<plat::TPicture>(Object, Target) || OwnCopyOf<TFilePicture>(Object, Target) ||
          OwnCopyOf<plat::TStringList>(Object, Target)))
        Target.Clear();
}

std::unique_ptr<TCellGraphic> CopyCellGraphic(const TCellGraphic& Source, int ACol, int ARow,
                                              const TImageChangeEvent& ImageChanged)
{
    auto Copy = std::make_unique<TCellGraphic>();
    Copy->Assign(Source);
    // Only an owned list is rebuilt; a borrowed one stays shared with the source, as Assign left
    // it.
    if (const auto* List = Copy->CellBitmap().IsOwned() ? Copy->CellBitmap().As<TIntList>() : nullptr)
        Copy->CellBitmap().Own(CopyIntList(*List, ACol, ARow, ImageChanged));
    return Copy;
}

}  // namespace skelda::grid

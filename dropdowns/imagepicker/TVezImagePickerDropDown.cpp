/*
 * Implements an image picker drop-down: the closed control paints the selected item's own picture
 * or image-list image centred in its edit rectangle, with the editor turned off, and the popup
 * holds an image-type item selector made on the popup form. The entries live in FItems, which is
 * given FItemIndex and FOldItemIndex through FollowEntries. Each opening copies the columns,
 * layout, colours, appearance and items into the selector and remembers the current item, so that
 * a cancel can put it back. A key-down goes to FPicker for the hot item, then to the base
 * dispatch, then to FPicker again as a list key. Entries can be added from the files a folder mask
 * matches, one file at a time, or one for each image of the image list.
 */
#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TItemAppearance.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Exception.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"
#include "platform/system/FileSearch.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace skelda::dropdowns {

namespace {

// GetKeyState sets the high bit of its result while the key is down, so a held key reads as
// negative.
bool KeyHeld(unsigned VirtualKey)
{
    return plat::GetKeyState(VirtualKey) < 0;
}

// The file name part of a path: all after the last '/'.
std::string FileNameOf(const std::string& Path)
{
    // For example "pics/cats/tom.png" gives "tom.png", a path without '/' comes back whole, and
    // one ending in '/' gives an empty name.
    const std::size_t slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

// The largest file read as an item's picture. An item shows its picture in a cell of the popup;
// even an uncompressed 32-bit bitmap of 4096 x 4096 pixels, past any screen, takes 64 MiB. The
// decoders' own limits count decoded pixels, not the bytes read before them, so a larger file
// would be read whole into memory first.
constexpr std::uintmax_t MaxItemPictureFileBytes = std::uintmax_t{64} << 20;

// Whether FileName can be read as a picture: a regular file once links are followed, within the
// cap. Reading a FIFO waits for a writer for ever, a device such as /dev/zero never ends.
bool ReadablePictureFile(const std::string& FileName)
{
    // The error_code overloads report a missing or unreadable path as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(FileName, error))
        return false;
    // The cap is inclusive: a file of exactly 64 MiB is still read.
    const std::uintmax_t size = std::filesystem::file_size(FileName, error);
    return !error && size <= MaxItemPictureFileBytes;
}

}  // namespace

TVezImagePickerDropDown::TVezImagePickerDropDown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner),
      FItems(std::make_unique<TImageItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this))
{
    // The callback repaints the control, whose edit shows the selected entry's image.
    FItems->FollowEntries(EntryFollowing(), FItemIndex, FOldItemIndex, [this] { Invalidate(); });
    SetCursor(plat::crArrow);
}

TVezImagePickerDropDown::~TVezImagePickerDropDown() = default;

void TVezImagePickerDropDown::AfterConstruction()
{
    TVezCustomDropDown::AfterConstruction();
    // These come after the base's AfterConstruction, so they are the last settings applied when
    // the control starts.
    SetEditorEnabled(false);
    SetDropDownEnabled(true);
}

void TVezImagePickerDropDown::SetItems(const TImageItems& Value)
{
    // The entries are copied into the control's own collection; Value stays with the caller.
    FItems->Assign(Value);
}

void TVezImagePickerDropDown::SetItemAppearance(const TItemAppearance& Value)
{
    FItemAppearance->Assign(Value);
}

void TVezImagePickerDropDown::SetItemIndex(int Value)
{
    // Indexes at or past the count change nothing: with 3 items, SetItemIndex(3) keeps the current
    // item.
    if (Value == FItemIndex || Value >= FItems->Count())
        return;
    // Every negative value means no selection.
    FItemIndex = std::max(Value, -1);
    // Change may run handlers that free the control, so OnSelect fires only if it is still alive,
    // and always after Change.
    const plat::TControlRef<> alive(this);
    Invalidate();
    Change();
    if (alive && OnSelect)
        OnSelect(this);
}

int TVezImagePickerDropDown::GetImageIndex() const
{
    // -1 when nothing is selected, else the selected entry's image index, which may itself be -1.
    return FItemIndex >= 0 ? FItems->GetItem(FItemIndex).GetImageIndex() : -1;
}

void TVezImagePickerDropDown::SetImageIndex(int Value)
{
    // The first entry with that image index wins: with image indexes 2, 5, 5, SetImageIndex(5)
    // selects entry 1; no match clears the selection.
    for (int i = 0; i < FItems->Count(); ++i) {
        if (FItems->GetItem(i).GetImageIndex() == Value) {
            SetItemIndex(i);
            return;
        }
    }
    SetItemIndex(-1);
}

void TVezImagePickerDropDown::SelectFirst()
{
    FPicker.SelectByMove(lmFirst);
}

void TVezImagePickerDropDown::SelectLast()
{
    FPicker.SelectByMove(lmLast);
}

void TVezImagePickerDropDown::SelectNext()
{
    FPicker.SelectByMove(lmNext);
}

void TVezImagePickerDropDown::SelectPrevious()
{
    FPicker.SelectByMove(lmPrevious);
}

std::vector<std::string> TVezImagePickerDropDown::AddImagesFromFolder(const std::string& FolderAndMask, bool SetImageCaption)
{
    const std::size_t slash = FolderAndMask.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : FolderAndMask.substr(0, slash + 1);
    std::vector<std::string> refused;
    for (const plat::TFileSearchEntry& entry : plat::FindFiles(FolderAndMask)) {
        // Directories are skipped without being reported as refused.
        if (entry.Directory)
            continue;
        const std::string fileName = folder + entry.Name;
        // Only files that are not regular or are larger than the cap are returned as refused; a
        // file that fails to decode still gets an entry.
        if (ReadablePictureFile(fileName))
            AddImageFile(fileName, SetImageCaption);
        else
            refused.push_back(fileName);
    }
    return refused;
}

void TVezImagePickerDropDown::AddImageFile(const std::string& FileName, bool SetImageCaption)
{
    // The entry is added before loading, so a file that cannot be decoded still leaves an entry at
    // its place.
    TImageItem& item = FItems->Add();
    try {
        item.GetImage().LoadFromFile(FileName);
    } catch (const plat::Exception&) {
        // A file that is no picture still takes its place in the list, blank.
        item.GetImage().SetGraphic(nullptr);
        // Returning here also skips the caption: a blank entry has none, even with
        // SetImageCaption.
        return;
    }
    if (SetImageCaption)
        item.SetCaption(FileNameOf(FileName));
}

void TVezImagePickerDropDown::AddImagesFromImageList()
{
    plat::TImageList* images = GetImages();
    if (!images)
        return;
    // One entry per image, image index i, each without a caption.
    const int count = images->GetCount();
    for (int i = 0; i < count; ++i)
        FItems->Add().SetImageIndex(i);
}

void TVezImagePickerDropDown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    TVezCustomDropDown::SetComponentStyle(AStyle);
    // The control's own appearance takes the style too, because each opening copies it into the
    // selector.
    SetItemAppearanceStyle(FItemAppearance.get(), AStyle);
}

void TVezImagePickerDropDown::SetSelectionColorStyle(TSelectionColorStyle Value)
{
    TVezCustomDropDown::SetSelectionColorStyle(Value);
    // The selector takes this appearance at every opening, so the style goes here too, or the
    // next opening would lose it.
    FItemAppearance->SetColorStyle(Value);
    if (FItemSelector)
        FItemSelector->GetItemAppearance().SetColorStyle(Value);
}

// --- the popup ---

void TVezImagePickerDropDown::CreateDropDownForm()
{
    // The base makes the form; without one there is nothing to put the selector on.
    TVezCustomDropDown::CreateDropDownForm();
    if (!GetDropDownForm())
        return;
    // The selector is made once and reused by later openings; 150 is only its starting height.
    if (!FItemSelector) {
        FItemSelector = new TVezCustomItemSelector(this);
        FItemSelector->SetSelectorType(stImage);
        FItemSelector->SetBounds(0, 0, FItemSelector->GetWidth(), 150);
    }
    // Colour and panel are refreshed on every call, so a changed DropDownColor shows at the next
    // opening.
    FItemSelector->SetColor(GetDropDownColor());
    FItemSelector->UpdateSelectorPanel();
    SetControl(FItemSelector);
}

void TVezImagePickerDropDown::BeforeDropDown()
{
    const plat::TControlRef<> alive(this);
    // The base may run handlers that free the control, so nothing else runs then.
    TVezCustomDropDown::BeforeDropDown();
    if (!alive)
        return;
    FPicker.UpdateSelector();
    if (FItemSelector) {
        // The selector calls back into this control only while OnDrawItem is set; otherwise it is
        // given no handler.
        if (OnDrawItem)
            FItemSelector->OnDrawItem = [this](plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R,
                                               int Index) { SelectorDrawItem(Sender, Canvas, R, Index); };
        else
            FItemSelector->OnDrawItem = nullptr;
    }
    // Taken after the selector is brought up to date; DoHideDropDown puts it back on a cancel.
    FOldItemIndex = FItemIndex;
}

void TVezImagePickerDropDown::UpdateDropDownSize()
{
    FPicker.SizePopupToSelector();
}

void TVezImagePickerDropDown::SizePopupAsDropDown()
{
    // Calls the base version by name, so the override, which hands sizing to FPicker, is not
    // entered again.
    TVezCustomDropDown::UpdateDropDownSize();
}

void TVezImagePickerDropDown::LayOutHiddenPopup()
{
    // Sizes the popup first, then lays out the control inside it at that size.
    UpdateDropDownSize();
    LayoutDropDownControl();
}

void TVezImagePickerDropDown::DoShowDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::DoShowDropDown();
    // The selector has its final size only now that the popup is laid out.
    if (alive && GetDroppedDown() && FItemSelector)
        FItemSelector->ScrollItemInView(FItemSelector->GetItemIndex());
}

void TVezImagePickerDropDown::DoHideDropDown(bool Cancelled)
{
    const bool open = GetDropDownForm() && GetDropDownForm()->GetVisible();
    // A cancel puts the item of the opening back before OnDropUp tells of the closing. An Escape
    // on the closed edit cancels nothing: changes made there stay.
    if (open && Cancelled && FItemSelector) {
        const plat::TControlRef<> alive(this);
        // SetItemIndex runs Change and OnSelect, which may free the control; then the base close
        // is skipped.
        SetItemIndex(FOldItemIndex);
        if (!alive)
            return;
    }
    TVezCustomDropDown::DoHideDropDown(Cancelled);
}

void TVezImagePickerDropDown::WheelDown()
{
    // Disabled or read-only controls ignore the wheel.
    if (!GetEnabled() || GetReadOnly())
        return;
    // Open, the wheel moves only the selector's hot item and leaves the selection alone; closed,
    // it selects the next entry at once.
    if (GetDroppedDown() && FItemSelector)
        FItemSelector->HotNext();
    else
        SelectNext();
}

void TVezImagePickerDropDown::WheelUp()
{
    if (!GetEnabled() || GetReadOnly())
        return;
    if (GetDroppedDown() && FItemSelector)
        FItemSelector->HotPrevious();
    else
        SelectPrevious();
}

// --- the selector ---

void TVezImagePickerDropDown::FillPickerSelector(TVezCustomItemSelector& Selector)
{
    Selector.SetColumns(FColumns);
    Selector.SetImages(GetImages());
    Selector.SetItemLayout(FLayout);
    Selector.SetColor(GetDropDownColor());
    Selector.GetItemAppearance().Assign(*FItemAppearance);
    // RefillSelectorItems is given the count, and the lambda copies entry Index into the selector
    // item at the same place.
    RefillSelectorItems(Selector.GetItems(), FItems->Count(), [this](TSelectorItem& Item, int Index) {
        const TImageItem& source = FItems->GetItem(Index);
        Item.SetCaption(source.GetCaption());
        // The picture is copied when either side has one, so a selector item whose entry has lost
        // its picture loses it too; items without one on either side skip the copy.
        if (source.GetImage().GetGraphic() || Item.GetImage().GetGraphic())
            Item.SetImage(source.GetImage());
        Item.SetImageIndex(source.GetImageIndex());
        Item.SetHint(source.GetHint());
    });
}

void TVezImagePickerDropDown::PickerEntered()
{
    // Only OnSelect fires here; the selection itself is left as it is.
    if (OnSelect)
        OnSelect(this);
}

void TVezImagePickerDropDown::SelectorDrawItem(plat::TObject*, plat::TCanvas& Canvas, const plat::TRect& R, int Index)
{
    // The handler receives this control as sender, not the selector.
    if (OnDrawItem)
        OnDrawItem(this, Canvas, R, Index);
}

// --- messages and keys ---

void TVezImagePickerDropDown::Dispatch(plat::TMessage& Message)
{
    // Only key-downs are taken here, and WMKeyDown passes them on to the base itself.
    switch (Message.Msg) {
    case plat::WM_KEYDOWN:
        WMKeyDown(Message);
        return;
    default:
        TVezCustomDropDown::Dispatch(Message);
    }
}

void TVezImagePickerDropDown::WMKeyDown(plat::TMessage& Message)
{
    const plat::TControlRef<> alive(this);
    const unsigned key = plat::TWMKey(Message).CharCode();
    // The hot item is taken before the base sees the key; the result is passed on to ListKey
    // afterwards.
    const bool hotTaken = FPicker.TakeHotItem(key);
    if (!alive)
        return;
    TVezCustomDropDown::Dispatch(Message);
    // Alt-held keys and keys on a disabled control get no list handling after the base dispatch.
    if (alive && GetEnabled() && !KeyHeld(plat::VK_MENU))
        FPicker.ListKey(key, hotTaken);
}

// --- painting ---

void TVezImagePickerDropDown::PaintWindow(plat::TPaintContext& Context)
{
    const plat::TControlRef<> alive(this);
    // The base paints the edit first; the image is drawn over it.
    TVezCustomDropDown::PaintWindow(Context);
    if (!alive || !Context.Painter)
        return;
    plat::TCanvas canvas(plat::MakeContextCanvasBackend(Context));
    // The canvas draws in the window's coordinates, the edit rectangle is in the client's.
    DrawSelectedImage(canvas, plat::MovedRect(GetEditRect(), Context.Origin.X, Context.Origin.Y));
}

void TVezImagePickerDropDown::DrawSelectedImage(plat::TCanvas& Canvas, const plat::TRect& EditRect)
{
    // A handler replaces all of the drawing, even when no entry is selected.
    if (OnDrawSelectedImage) {
        OnDrawSelectedImage(this, Canvas, EditRect);
        return;
    }
    if (FItemIndex < 0)
        return;
    const TImageItem& item = FItems->GetItem(FItemIndex);
    const plat::TGraphic* graphic = item.GetImage().GetGraphic();
    // For example, an edit 100 px wide and a picture 32 px wide put the picture at EditRect.Left +
    // 34.
    const auto centred = [&EditRect](int WidthPx, int HeightPx) {
        return plat::TPoint{EditRect.Left + (EditRect.Width() - WidthPx) / 2,
                            EditRect.Top + (EditRect.Height() - HeightPx) / 2};
    };
    // An entry's own picture comes first; the image list is used only when the entry's index lies
    // within it.
    if (graphic && !graphic->GetEmpty()) {
        const plat::TPoint at = centred(graphic->GetWidth(), graphic->GetHeight());
        Canvas.Draw(at.X, at.Y, graphic);
        return;
    }
    plat::TImageList* images = GetImages();
    if (images && item.GetImageIndex() >= 0 && item.GetImageIndex() < images->GetCount()) {
        const plat::TPoint at = centred(images->GetWidth(), images->GetHeight());
        images->Draw(Canvas, at.X, at.Y, item.GetImageIndex());
    }
}

}  // namespace skelda::dropdowns

/*
 * Stands in for the grid behind the drop-down cell editors, so the editors can be driven on a form
 * the test supplies. The grid extends FakeInteractionGrid (built with 6 and 6) and implements
 * TDropDownEditorRowsHost. Each editor accessor creates its drop-down through Make on the first
 * call and hands back the same object afterwards. Every cell query is answered from public maps
 * keyed by real column index and row index, and each Write* method stores into those same maps, so
 * a later read sees the write. Each owner event is first logged to Log and then answered by a
 * std::function that the test can replace.
 */
#pragma once

// A grid without a window for the drop-down editors' rows: the editors are real drop-downs on a
// form the test gives, without a host of their own (they are only opened and read); the cells'
// texts and objects are plain fields, and the owner's events and every write are logged.

#include "dropdowns/base/TVezCustomDropDown.h"
#include "grid/editing/celleditors/TDropDownEditorRowsHost.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace skelda::grid::testing {

class FakeDropDownRowsGrid : public FakeInteractionGrid<TDropDownEditorRowsHost> {
public:
    // Window is held by reference, so the form must outlive the grid: every editor Make creates is
    // made with it and put on it.
    explicit FakeDropDownRowsGrid(plat::TWinControl& AWindow) : FakeInteractionGrid(6, 6), Window(AWindow) {}

    plat::TWinControl& Window;
    // Returned unchanged by OriginalCellValue; it stays empty until the test sets it.
    std::string Original;
    // Handed out by GridImages; it stays null unless the test supplies an image list.
    plat::TImageList* Images = nullptr;
    // Cells holding an object of a kind, and the images of image-list cells.
    std::set<std::tuple<int, int, TCellType>> Objects;
    // The key is (real column index, row index). A cell with no entry has no image index.
    std::map<std::pair<int, int>, int> CellImages;
    // The cells' background colours and the fill colours of their shapes; clNone where none is set.
    std::map<std::pair<int, int>, plat::TColor> CellColors;
    std::map<std::pair<int, int>, plat::TColor> ShapeColors;
    // The owner's OnGetEditorProp and OnImageSelected; answering false frees the grid.
    std::function<bool()> EditorProp = [] { return true; };
    std::function<bool(int&)> ImageSelected = [](int&) { return true; };
    // The default accepts. The callback gets Color and Text by reference, so a test can change
    // what the editor receives back.
    std::function<bool(plat::TColor&, std::string&)> ColorSelected = [](plat::TColor&, std::string&) { return true; };
    // Records the last control passed to SetEditCtrl, so a test can see which editor the grid was
    // told is active.
    plat::TWinControl* EditCtrl = nullptr;

    // Each accessor returns the editor in its slot, creating it on the first call, so repeated
    // calls give the same object.
    TGridTrackbarDropDown& TrackbarEditor() override { return *Make(Trackbar); }
    TGridMemoDropDown& MemoEditor() override { return *Make(Memo); }
    TGridCalculatorDropDown& CalculatorEditor() override { return *Make(Calculator); }
    TGridTimepickerDropDown& TimePickerEditor() override { return *Make(TimePicker); }
    TGridDetailPickerDropDown& DetailEditor() override { return *Make(Detail); }
    TGridImageDropDown& ImageEditor() override { return *Make(Image); }
    TGridColorDropDown& ColorEditor() override { return *Make(Color); }
    TGridGridDropDown& GridDropDownEditor() override { return *Make(MultiColumn); }
    // Unlike the others, this one is never created here: it hands back VezGrid as it stands, which
    // may be null.
    TVezGridDropDownEditor* VezGridDropDownEditor() override { return VezGrid; }

    plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) override { return CellRect(ACol, ARow); }
    // The font is ignored and the answer is always clYellow, so a test can recognise the colour
    // the editor took from the grid.
    plat::TColor EditorLook(TShownCol, TShownRow, plat::TFont&) override { return plat::clYellow; }
    // EditText reads through the base's CellText by shown column, while DisplayText below reads
    // Texts by real column, so with hidden columns the two can differ.
    std::string EditText(TShownCol ACol, TShownRow ARow) override { return CellText(ACol, ARow); }
    // Texts holds the cells by their real column here.
    std::string DisplayText(TRealCol ACol, TShownRow ARow) override
    {
        // A cell with no entry reads as an empty string.
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? std::string() : It->second;
    }
    bool FireEditorProp(TRealCol ACol, TShownRow ARow) override
    {
        // The log line uses the real column, for example "OnGetEditorProp 3,1".
        Log.push_back("OnGetEditorProp " + Cell(ACol, ARow));
        return EditorProp();
    }
    bool HasCellObject(TRealCol ACol, TShownRow ARow, TCellType Kind) override
    {
        // The kind is part of the key, so a cell registered with one kind answers false for any
        // other kind.
        return Objects.count({ACol.Index(), ARow.Index(), Kind}) > 0;
    }
    bool CellImageIndex(TRealCol ACol, TShownRow ARow, int& Index) override
    {
        const auto It = CellImages.find({ACol.Index(), ARow.Index()});
        // With no entry the method returns false and leaves Index untouched.
        if (It == CellImages.end())
            return false;
        Index = It->second;
        return true;
    }
    plat::TImageList* GridImages() override { return Images; }
    // ColorAt gives clNone for any cell missing from the map.
    plat::TColor CellColor(TRealCol ACol, TShownRow ARow) override { return ColorAt(CellColors, ACol, ARow); }
    plat::TColor ShapeColor(TRealCol ACol, TShownRow ARow) override { return ColorAt(ShapeColors, ACol, ARow); }

    // Zero: no typed character started the edit.
    char32_t StartEditChar() const override { return 0; }
    void SetEditCtrl(plat::TWinControl* Value) override { EditCtrl = Value; }
    void SetEditMode(bool Value) override { Editing = Value; }
    std::string OriginalCellValue() const override { return Original; }
    foundation::TZORStyle GridStyle() const override { return foundation::tsOffice2007Obsidian; }

    // Header and footer clicks only log the button index and always report handled.
    bool FireDropDownHeaderClick(plat::TObject*, int ButtonIndex) override
    {
        Log.push_back("header " + std::to_string(ButtonIndex));
        return true;
    }
    bool FireDropDownFooterClick(plat::TObject*, int ButtonIndex) override
    {
        Log.push_back("footer " + std::to_string(ButtonIndex));
        return true;
    }
    bool FireImageSelected(TRealCol ACol, TShownRow ARow, int& Index) override
    {
        // Index is logged as it arrives, before ImageSelected may change it through the reference
        // it shares with the caller.
        Log.push_back("OnImageSelected " + Cell(ACol, ARow) + " " + std::to_string(Index));
        return ImageSelected(Index);
    }
    bool FireColorSelected(TRealCol ACol, TShownRow ARow, plat::TColor& Color, std::string& Text) override
    {
        // The colour is logged as six uppercase hex digits, for example "OnColorSelected 3,1
        // 0000FF Blue" for the value 255 with the text "Blue".
        Log.push_back("OnColorSelected " + Cell(ACol, ARow) + " " + Hex(Color) + " " + Text);
        return ColorSelected(Color, Text);
    }

    bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Log.push_back("write text " + Cell(ACol, ARow) + " " + Value);
        // The value is stored under the real column, where DisplayText reads it, so the write
        // shows at once. Writing "x" at real column 3, row 1 logs "write text 3,1 x".
        Texts[{ACol.Index(), ARow.Index()}] = Value;
        return true;
    }
    bool WriteCellImageIndex(TRealCol ACol, TShownRow ARow, int Index) override
    {
        Log.push_back("write image " + Cell(ACol, ARow) + " " + std::to_string(Index));
        // Later CellImageIndex calls on this cell return the written index.
        CellImages[{ACol.Index(), ARow.Index()}] = Index;
        return true;
    }
    bool WriteCellColor(TRealCol ACol, TShownRow ARow, plat::TColor Color) override
    {
        Log.push_back("write colour " + Cell(ACol, ARow) + " " + Hex(Color));
        // The written colour replaces clNone as that cell's answer from CellColor.
        CellColors[{ACol.Index(), ARow.Index()}] = Color;
        return true;
    }
    bool WriteShapeColor(TRealCol ACol, TShownRow ARow, plat::TColor Color) override
    {
        Log.push_back("write shape " + Cell(ACol, ARow) + " " + Hex(Color));
        // The written colour becomes that cell's answer from ShapeColor.
        ShapeColors[{ACol.Index(), ARow.Index()}] = Color;
        return true;
    }

    // Each slot is null until its accessor first runs; the slots are public so a test can check
    // whether an editor was made and reach it directly.
    TGridTrackbarDropDown* Trackbar = nullptr;
    TGridMemoDropDown* Memo = nullptr;
    TGridCalculatorDropDown* Calculator = nullptr;
    TGridTimepickerDropDown* TimePicker = nullptr;
    TGridDetailPickerDropDown* Detail = nullptr;
    TGridImageDropDown* Image = nullptr;
    TGridColorDropDown* Color = nullptr;
    TGridGridDropDown* MultiColumn = nullptr;
    // What a registered creator made; nullptr: none is registered.
    TVezGridDropDownEditor* VezGrid = nullptr;

private:
    static std::string Cell(TRealCol ACol, TShownRow ARow)
    {
        // Column 3, row 1 formats as "3,1".
        return std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index());
    }
    static std::string Hex(plat::TColor Color)
    {
        char Text[16];
        // The value is zero-padded to at least six uppercase hex digits: 255 gives "0000FF",
        // 0x123456 gives "123456". The 16-byte buffer holds any 32-bit value in hex.
        std::snprintf(Text, sizeof Text, "%06X", static_cast<unsigned>(Color));
        return Text;
    }
    static plat::TColor ColorAt(const std::map<std::pair<int, int>, plat::TColor>& Colors, TRealCol ACol,
                                TShownRow ARow)
    {
        const auto It = Colors.find({ACol.Index(), ARow.Index()});
        // clNone stands for "no colour set" on every cell without an entry.
        return It == Colors.end() ? plat::clNone : It->second;
    }

    template <typename T>
    T* Make(T*& Slot)
    {
        if (!Slot) {
            // Made through the drop-downs' CreateDropDown with Window passed in, only when the
            // slot is still empty.
            Slot = dropdowns::CreateDropDown<T>(&Window);
            // The editor is hidden before it is put on Window, so it stays off screen until a test
            // opens it.
            Slot->SetVisible(false);
            Slot->SetParent(&Window);
        }
        return Slot;
    }
};

}  // namespace skelda::grid::testing

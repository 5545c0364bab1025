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
    explicit FakeDropDownRowsGrid(plat::TWinControl& AWindow) : FakeInteractionGrid(6, 6), Window(AWindow) {}

    plat::TWinControl& Window;
    std::string Original;
    plat::TImageList* Images = nullptr;
    // Cells holding an object of a kind, and the images of image-list cells.
    std::set<std::tuple<int, int, TCellType>> Objects;
    std::map<std::pair<int, int>, int> CellImages;
    // The cells' background colours and the fill colours of their shapes; clNone where none is set.
    std::map<std::pair<int, int>, plat::TColor> CellColors;
    std::map<std::pair<int, int>, plat::TColor> ShapeColors;
    // The owner's OnGetEditorProp and OnImageSelected; answering false frees the grid.
    std::function<bool()> EditorProp = [] { return true; };
    std::function<bool(int&)> ImageSelected = [](int&) { return true; };
    std::function<bool(plat::TColor&, std::string&)> ColorSelected = [](plat::TColor&, std::string&) { return true; };
    plat::TWinControl* EditCtrl = nullptr;

    TGridTrackbarDropDown& TrackbarEditor() override { return *Make(Trackbar); }
    TGridMemoDropDown& MemoEditor() override { return *Make(Memo); }
    TGridCalculatorDropDown& CalculatorEditor() override { return *Make(Calculator); }
    TGridTimepickerDropDown& TimePickerEditor() override { return *Make(TimePicker); }
    TGridDetailPickerDropDown& DetailEditor() override { return *Make(Detail); }
    TGridImageDropDown& ImageEditor() override { return *Make(Image); }
    TGridColorDropDown& ColorEditor() override { return *Make(Color); }
    TGridGridDropDown& GridDropDownEditor() override { return *Make(MultiColumn); }
    TVezGridDropDownEditor* VezGridDropDownEditor() override { return VezGrid; }

    plat::TRect EditorRect(int ACol, int ARow) override { return CellRect(TShownCol(ACol), TShownRow(ARow)); }
    plat::TColor EditorLook(int, int, plat::TFont&) override { return plat::clYellow; }
    std::string EditText(int ACol, int ARow) override { return CellText(TShownCol(ACol), TShownRow(ARow)); }
    bool FireEditorProp(int ARealCol, int ARow) override
    {
        Log.push_back("OnGetEditorProp " + Cell(ARealCol, ARow));
        return EditorProp();
    }
    bool HasCellObject(int ARealCol, int ARow, TCellType Kind) override
    {
        return Objects.count({ARealCol, ARow, Kind}) > 0;
    }
    bool CellImageIndex(int ARealCol, int ARow, int& Index) override
    {
        const auto It = CellImages.find({ARealCol, ARow});
        if (It == CellImages.end())
            return false;
        Index = It->second;
        return true;
    }
    plat::TImageList* GridImages() override { return Images; }
    plat::TColor CellColor(int ARealCol, int ARow) override { return ColorAt(CellColors, ARealCol, ARow); }
    plat::TColor ShapeColor(int ARealCol, int ARow) override { return ColorAt(ShapeColors, ARealCol, ARow); }

    char32_t StartEditChar() const override { return 0; }
    void SetEditCtrl(plat::TWinControl* Value) override { EditCtrl = Value; }
    void SetEditMode(bool Value) override { Editing = Value; }
    std::string OriginalCellValue() const override { return Original; }
    foundation::TZORStyle GridStyle() const override { return foundation::tsOffice2007Obsidian; }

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
    bool FireImageSelected(int ARealCol, int ARow, int& Index) override
    {
        Log.push_back("OnImageSelected " + Cell(ARealCol, ARow) + " " + std::to_string(Index));
        return ImageSelected(Index);
    }
    bool FireColorSelected(int ARealCol, int ARow, plat::TColor& Color, std::string& Text) override
    {
        Log.push_back("OnColorSelected " + Cell(ARealCol, ARow) + " " + Hex(Color) + " " + Text);
        return ColorSelected(Color, Text);
    }

    bool WriteEditText(int ARealCol, int ARow, const std::string& Value) override
    {
        Log.push_back("write text " + Cell(ARealCol, ARow) + " " + Value);
        Texts[{ARealCol, ARow}] = Value;
        return true;
    }
    bool WriteCellImageIndex(int ARealCol, int ARow, int Index) override
    {
        Log.push_back("write image " + Cell(ARealCol, ARow) + " " + std::to_string(Index));
        CellImages[{ARealCol, ARow}] = Index;
        return true;
    }
    bool WriteCellColor(int ARealCol, int ARow, plat::TColor Color) override
    {
        Log.push_back("write colour " + Cell(ARealCol, ARow) + " " + Hex(Color));
        CellColors[{ARealCol, ARow}] = Color;
        return true;
    }
    bool WriteShapeColor(int ARealCol, int ARow, plat::TColor Color) override
    {
        Log.push_back("write shape " + Cell(ARealCol, ARow) + " " + Hex(Color));
        ShapeColors[{ARealCol, ARow}] = Color;
        return true;
    }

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
    static std::string Cell(int ACol, int ARow) { return std::to_string(ACol) + "," + std::to_string(ARow); }
    static std::string Hex(plat::TColor Color)
    {
        char Text[16];
        std::snprintf(Text, sizeof Text, "%06X", static_cast<unsigned>(Color));
        return Text;
    }
    static plat::TColor ColorAt(const std::map<std::pair<int, int>, plat::TColor>& Colors, int ACol, int ARow)
    {
        const auto It = Colors.find({ACol, ARow});
        return It == Colors.end() ? plat::clNone : It->second;
    }

    template <typename T>
    T* Make(T*& Slot)
    {
        if (!Slot) {
            Slot = dropdowns::CreateDropDown<T>(&Window);
            Slot->SetVisible(false);
            Slot->SetParent(&Window);
        }
        return Slot;
    }
};

}  // namespace skelda::grid::testing

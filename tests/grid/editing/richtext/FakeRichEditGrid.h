#pragma once

// The rich-text editor's grid without a window: FakeInteractionGrid's lines and cells, the
// settings as plain fields, and every row size, focus move, commit and key written to the log.
// A control on the test's form stands in for the grid's window: FocusGrid focuses it.

#include "grid/editing/richtext/TRichEditHost.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "platform/controls/core/TWinControl.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

namespace skelda::grid::testing {

class FakeRichEditGrid : public FakeInteractionGrid<TRichEditHost> {
public:
    using FakeInteractionGrid::FakeInteractionGrid;

    // ---- What a test sets ---------------------------------------------------------------------
    const plat::TWinControl* Inplace = nullptr;
    plat::TWinControl* GridStandIn = nullptr;
    bool HeightWhileTyping = true;
    bool Wrap = false;
    bool MultiLine = false;
    bool Invoked = false;
    bool IsDestroying = false;

    ZIzoZudiZiru* Editor = nullptr;
    char32_t StartChar = 0;
    plat::TWinControl* EditCtrl = nullptr;

    ZIzoZudiZiru& InplaceRichEditor() override { return *Editor; }
    plat::TWinControl* EditorParent() override { return Editor->GetParent(); }
    plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) override { return CellRect(ACol, ARow); }
    plat::TColor EditorLook(TShownCol, TShownRow, plat::TFont&) override { return plat::clYellow; }
    bool FireEditorProp(TRealCol ACol, TShownRow ARow) override
    {
        Log.push_back("OnGetEditorProp " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        return true;
    }
    char32_t StartEditChar() const override { return StartChar; }
    void SetEditCtrl(plat::TWinControl* Value) override { EditCtrl = Value; }
    void SetEditMode(bool Value) override { Editing = Value; }

    const plat::TWinControl* InplaceRichEdit() const override { return Inplace; }
    bool SizeWhileTypingHeight() const override { return HeightWhileTyping; }
    bool WordWrap() const override { return Wrap; }
    bool Multilinecells() const override { return MultiLine; }
    void SetRowHeight(TShownRow ARow, int HeightPx) override
    {
        Heights.at(static_cast<std::size_t>(ARow.Index())) = HeightPx;
        Log.push_back("RowHeight " + std::to_string(ARow.Index()) + " " + std::to_string(HeightPx));
    }
    bool FireEndRowSize(TShownRow ARow) override
    {
        Log.push_back("EndRowSize " + std::to_string(ARow.Index()));
        return true;
    }
    bool InvokedFocusChange() const override { return Invoked; }
    void FocusGrid() override
    {
        Log.push_back("FocusGrid");
        if (GridStandIn)
            GridStandIn->SetFocus();
    }
    bool CloseInplaceEdit() override
    {
        Log.push_back("CloseInplaceEdit");
        return true;
    }
    void CancelEdit() override { Cancelled = true; }
    // Escape ended the edit with nothing to validate.
    bool Cancelled = false;
    bool GridKeyDown(unsigned& Key, plat::TShiftState) override
    {
        Log.push_back("GridKeyDown " + std::to_string(Key));
        return true;
    }
    // Texts holds the cells by their real column here.
    std::string ReadCellText(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? std::string() : It->second;
    }
    bool WriteCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Log.push_back("write " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        Texts[{ACol.Index(), ARow.Index()}] = Value;
        return true;
    }
    bool Destroying() const override { return IsDestroying; }
};

}  // namespace skelda::grid::testing

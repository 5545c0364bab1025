#pragma once

// How the grid answers the questions every host of its mouse and keyboard handling asks
// (TGridInteractionHost) besides those about its lines, once for all their adapters: each derives
// from its part's host and from this class. Only the grid's own files include this.

#include "grid/cells/TGridInteractionHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "platform/graphics/Colors.h"

#include <optional>
#include <string>
#include <vector>

namespace plat {
class TFont;
class TObject;
}  // namespace plat

namespace skelda::grid {

struct TLinkHit;

class TGridInteractionAnswers : public virtual TGridInteractionHost, public TGridLinesAnswers {
public:
    TGridInteractionAnswers(TVezEzuzorEvad& AGrid, TVezEzuzorEvadState& AState) : TGridLinesAnswers(AGrid, AState) {}

    [[nodiscard]] bool SetLeftCol(TShownCol Value) override;
    [[nodiscard]] bool SetTopRow(TShownRow Value) override;
    int ColWidth(TShownCol ACol) const override;
    int RowHeight(TShownRow ARow) const override;
    int GridLineWidth() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;

    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override;
    std::optional<TShownCell> MouseToCell(int X, int Y) const override;
    std::string CellText(TShownCol ACol, TShownRow ARow) const override;
    bool RightToLeft() const override;

    void SetSelection(const plat::TGridRect& Value) override;
    plat::TGridState GridState() const override;
    void SetGridState(plat::TGridState Value) override;

    plat::TGridOptions Options() const override;
    [[nodiscard]] bool SetOptions(plat::TGridOptions Value) override;
    const TMouseActions& MouseActions() const override;
    const TNavigation& Navigation() const override;
    const TControlLook& ControlLook() const override;
    bool Designing() const override;
    plat::TPoint ClientToScreen(plat::TPoint P) const override;

    void InvalidateCell(TShownCol ACol, TShownRow ARow) override;
    void InvalidateRow(TShownRow ARow) override;
    void InvalidateCol(TShownCol ACol) override;
    void InvalidateGrid() override;
    [[nodiscard]] bool HideInplaceEdit() override;
    [[nodiscard]] bool ShowInplaceEdit() override;
    [[nodiscard]] bool CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit) override;
    bool EditMode() const override;
    void SetForceSel(bool Value) override;

    [[nodiscard]] bool SetCol(TShownCol ACol) override;
    [[nodiscard]] bool SetRow(TShownRow ARow) override;
    [[nodiscard]] bool FocusCell(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    [[nodiscard]] bool MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

protected:
    ~TGridInteractionAnswers() = default;

    // ---- Steps several of the adapters take alike ---------------------------------------------------
    // The link under a client point of a shown cell: its text hit-tested as the painter lays it
    // out, scrolled with the cell's own scroll bar. The movement and the hint both ask.
    TLinkHit LinkUnder(TShownCol ACol, TShownRow ARow, plat::TPoint P);
    // OnEndRowSize and OnDblClickCell for the row and cell as the owner hears them; whether the
    // grid is still alive.
    [[nodiscard]] bool EndRowSizeEvent(int ARow);
    [[nodiscard]] bool DblClickCellEvent(int ARow, int ACol);
    [[nodiscard]] bool RadioButtonClickEvent(int ACol, int ARow);
    // OnKeyDown, which may change the key.
    [[nodiscard]] bool OwnerKeyDown(unsigned& Key, plat::TShiftState Shift);

    // The place of an editor over a shown cell, clear of the left grid line right to left.
    plat::TRect EditorBounds(TShownCol ACol, TShownRow ARow) const;
    // The editor's font and colour as the painter gives the cell; the colour is answered.
    plat::TColor EditorColors(int ACol, int ARow, plat::TFont& Font);
    std::vector<std::string> LookupList() const;
    // The grid's validation of an edited value; Accepted tells whether it stands.
    [[nodiscard]] bool ValidateEditText(const std::string& Value, bool& Accepted);
    // An accepted value ends the edit under way.
    void EndAcceptedEdit(bool Accepted);
    // OnComboChange, then OnComboObjectChange with the item's object.
    [[nodiscard]] bool ComboChangeEvents(int ARealCol, int ARow, int ItemIndex, const std::string& Value,
                                         plat::TObject* Object);
};

}  // namespace skelda::grid

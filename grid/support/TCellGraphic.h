#pragma once

#include "foundation/drawing/CheckBoxTypes.h"
#include "grid/support/CellObjectTypes.h"
#include "grid/support/TCellReference.h"
#include "grid/support/TCellType.h"
#include "grid/support/TIntList.h"
#include "platform/core/TPersistent.h"
#include "platform/core/Types.h"

#include <string>
#include <variant>

namespace plat {
class TBitmap;
class TIcon;
class TPicture;
}  // namespace plat

namespace skelda::grid {

using namespace foundation;

class TFilePicture;

enum TCellVAlign { vaTop, vaBottom, vaCenter, vaUnderText, vaAboveText, vaFull };
enum TCellHAlign { haLeft, haRight, haCenter, haBeforeText, haAfterText, haFull };

// The cell object's free value: nothing, an expand state, or an integer (the selected item of a
// radio group after keyboard stepping, a node's data).
using TCellVariant = std::variant<std::monostate, bool, int>;

// The object a cell may carry besides its text: a picture, a check box, a radio group, a
// button, a progress bar, a comment corner and so on, told apart by CellType. Most fields mean
// different things for different kinds (an index, a colour, a count, a size); the kinds that
// make the object fill them.
class TCellGraphic : public plat::TPersistent {
public:
    std::string ClassName() const override { return "TCellGraphic"; }

    // From another TCellGraphic: every field, the references as CopyCellReference copies them
    // (a borrowed object shared, an owned one copied), so that kind and payload always agree.
    // Other sources are ignored.
    void Assign(const plat::TPersistent& Source) override;

    // ---- One setter per kind: each sets CellType and the fields that kind keeps -------------
    // The objects handed in stay the caller's (borrowed); a caller that wants the object to own
    // one puts it in CellBitmap (CellIcon) itself and sets CellCreated.

    void SetBitmap(plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal, TCellVAlign val);
    void SetIcon(plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val);
    void SetImageIdx(int Idx, TCellHAlign hal, TCellVAlign val);
    void SetDataImage(int Idx, TCellHAlign hal, TCellVAlign val);
    // An owned, empty index list for cell (Col, Row) reporting its changes to Notifier; Dir 0
    // lays the images side by side, else stacked.
    void SetMultiImage(int Col, int Row, int Dir, TCellHAlign hal, TCellVAlign val, const TImageChangeEvent& Notifier);
    void SetPicture(plat::TPicture* APicture, bool Transparent, TStretchMode StretchMode, int Padding, TCellHAlign hal,
                    TCellVAlign val);
    void SetFilePicture(TFilePicture* APicture, bool Transparent, TStretchMode StretchMode, int Padding,
                        TCellHAlign hal, TCellVAlign val);
    // ctCheckBox, or ctDataCheckBox with Data (whose state is the cell text); Flat in
    // CellTransparent; no balloon.
    void SetCheckBox(bool Value, bool Data, bool Flat, TCellHAlign hal, TCellVAlign val);
    void SetCheckBox(TCheckBoxState Value, bool Flat, TCellHAlign hal, TCellVAlign val);
    void SetRadioButton(bool Value, bool Flat, TCellHAlign hal, TCellVAlign val);
    // Width and height packed in CellIndex (height in the high 16 bits); not pushed.
    void SetButton(int bw, int bh, const std::string& Caption, TCellHAlign hal, TCellVAlign val);
    void SetBitButton(int bw, int bh, const std::string& Caption, plat::TBitmap* Glyph, TCellHAlign hal,
                      TCellVAlign val);
    void SetInterfacedCell(plat::TObject* AObject);
    // ctRotated; the angle in degrees brought into 0 .. 359.
    void SetAngle(int AAngle);

    TCellType GetCellType() const { return FCellType; }
    void SetCellType(TCellType Value) { FCellType = Value; }
    // The kind's main reference: a bitmap, picture, file picture, string list, index list,
    // interfaced object or colour value.
    TCellReference& CellBitmap() { return FCellBitmap; }
    const TCellReference& CellBitmap() const { return FCellBitmap; }
    // The icon of an icon cell; a colour value for progress bars and range indicators.
    TCellReference& CellIcon() { return FCellIcon; }
    const TCellReference& CellIcon() const { return FCellIcon; }
    TCellVAlign GetCellVAlign() const { return FCellVAlign; }
    void SetCellVAlign(TCellVAlign Value) { FCellVAlign = Value; }
    TCellHAlign GetCellHAlign() const { return FCellHAlign; }
    void SetCellHAlign(TCellHAlign Value) { FCellHAlign = Value; }
    // By kind: image index, padding, packed button size, colour, scroll position, span.
    int GetCellIndex() const { return FCellIndex; }
    void SetCellIndex(int Value) { FCellIndex = Value; }
    // Pictures drawn transparently; for check boxes and radio buttons the flat look.
    bool GetCellTransparent() const { return FCellTransparent; }
    void SetCellTransparent(bool Value) { FCellTransparent = Value; }
    // The object was made by one of the grid's Create operations (it owns its reference).
    bool GetCellCreated() const { return FCellCreated; }
    void SetCellCreated(bool Value) { FCellCreated = Value; }
    // By kind: checked, pushed, horizontal layout, show value, auto range, contracted.
    bool GetCellBoolean() const { return FCellBoolean; }
    void SetCellBoolean(bool Value) { FCellBoolean = Value; }
    // By kind: rotation angle, stretch mode, value, count, page size, shape, scale; 1 for a
    // check box or radio button with a balloon.
    int GetCellAngle() const { return FCellAngle; }
    void SetCellAngle(int Value) { FCellAngle = Value; }
    // A button's offset inside its cell, written when the button is painted.
    double GetCellValue() const { return FCellValue; }
    void SetCellValue(double Value) { FCellValue = Value; }
    // Minimum and maximum of progress bars; a scroll bar's range.
    int GetCellErrFrom() const { return FCellErrFrom; }
    void SetCellErrFrom(int Value) { FCellErrFrom = Value; }
    int GetCellErrLen() const { return FCellErrLen; }
    void SetCellErrLen(int Value) { FCellErrLen = Value; }
    // The error marker under the text (start and length in characters), kept apart from the
    // kinds' own fields so that marking a progress bar or scroll bar keeps its range.
    int GetMarkerFrom() const { return FMarkerFrom; }
    void SetMarkerFrom(int Value) { FMarkerFrom = Value; }
    int GetMarkerLen() const { return FMarkerLen; }
    void SetMarkerLen(int Value) { FMarkerLen = Value; }
    // Caption, comment text or number format.
    const std::string& GetCellText() const { return FCellText; }
    void SetCellText(const std::string& Value) { FCellText = Value; }
    const TCellVariant& GetCellVar() const { return FCellVar; }
    void SetCellVar(const TCellVariant& Value) { FCellVar = Value; }
    TCheckBoxState GetCellCheckBoxState() const { return FCellCheckBoxState; }
    void SetCellCheckBoxState(TCheckBoxState Value) { FCellCheckBoxState = Value; }

    // ---- Picture size ---------------------------------------------------------------------------
    // The pixels a picture or file picture takes drawn in a cell of CellWidthPx x RowHeightPx,
    // by its stretch mode (CellAngle) less the padding (CellIndex) on each side's sum; a file
    // picture counts with its stored size. A side of the picture that is not positive scales by
    // 1. Other kinds, and a picture kind without its picture, take 0 x 0.
    plat::TSize GetPictureSize(int CellWidthPx, int RowHeightPx) const;

private:
    TCellType FCellType = ctNone;
    TCellReference FCellBitmap;
    TCellReference FCellIcon;
    TCellVAlign FCellVAlign = vaTop;
    TCellHAlign FCellHAlign = haLeft;
    int FCellIndex = 0;
    bool FCellTransparent = false;
    bool FCellCreated = false;
    bool FCellBoolean = false;
    int FCellAngle = 0;
    double FCellValue = 0;
    int FCellErrFrom = 0;
    int FCellErrLen = 0;
    int FMarkerFrom = 0;
    int FMarkerLen = 0;
    std::string FCellText;
    TCellVariant FCellVar;
    TCheckBoxState FCellCheckBoxState = cbUnchecked;
};

}  // namespace skelda::grid

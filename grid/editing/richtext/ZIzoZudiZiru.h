#pragma once

#include "platform/controls/standard/TRichEdit.h"

namespace skelda::grid {

class TRichEditHost;

// The grid's rich-text control, made twice by the grid: as the editor of rich-text cells
// (InplaceRichEdit) and as the hidden control that rich-text cells are converted through
// (RichEdit). Over the platform's rich edit it sets and asks the selection's vertical offset
// (subscript -40 twips, superscript +40, normal 0), records the room each of its resize requests
// asked for (ReqWidth, ReqHeight), and, as the grid's in-place editor, grows the edited row while
// the text grows, hands Up and Down back to the grid when cells hold one line, takes the cell's
// text back and leaves on Escape, and lets the grid commit when the focus leaves it.
//
// It reaches the grid only through its host (SetHost); without one it is a plain rich edit.
class ZIzoZudiZiru : public plat::TRichEdit {
public:
    explicit ZIzoZudiZiru(plat::TComponent* AOwner);

    std::string ClassName() const override { return "ZIzoZudiZiru"; }

    void SetHost(TRichEditHost* AHost) { FHost = AHost; }

    void SelSubscript();
    void SelSuperscript();
    void SelNormal();
    // False also when the selected characters stand at different offsets.
    [[nodiscard]] bool IsSelSubscript();
    [[nodiscard]] bool IsSelSuperscript();
    [[nodiscard]] bool IsSelNormal();

    void ReCreate();
    // While locked (the grid loads a cell's text) resize requests grow no row.
    void LockResize() { FLocked = true; }
    void UnlockResize() { FLocked = false; }

    // The size of the rectangle the last resize request asked for.
    int GetReqHeight() const { return FReqHeight; }
    int GetReqWidth() const { return FReqWidth; }

    void Dispatch(plat::TMessage& Message) override;

protected:
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;

private:
    void SetSelOffset(int OffsetTwips);
    [[nodiscard]] bool IsSelOffset(int OffsetTwips);
    // The row and the editor grown to a requested height; false when the grid is gone.
    [[nodiscard]] bool GrowRow(int RequestedHeightPx);

    TRichEditHost* FHost = nullptr;
    int FReqHeight = 0;
    int FReqWidth = 0;
    bool FLocked = false;
};

}  // namespace skelda::grid

#pragma once

#include "grid/controls/TRetEdit.h"
#include "grid/controls/TVezCheckBox.h"
#include "grid/controls/TVezGridButton.h"
#include "platform/controls/standard/TPanel.h"

#include <string>

namespace skelda::grid {

class TBaseGrid;

// The search footer's bar at the bottom of the grid: a close button, the search text box, find
// next, find previous, a highlight toggle and a match-case box. The children come with the
// panel's first window, laid out at fixed pixel places (mirrored when the panel reads right to
// left); until then the child accessors answer nullptr and the captions and hints wait in the
// panel. The grid routes the events to its search handlers and copies the footer settings here.
//
// Paint: the panel's colour, or a gradient from it down to ColorTo, under a top line in the
// owning grid's grid-line colour.
class TSearchPanel : public plat::TPanel {
public:
    explicit TSearchPanel(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TSearchPanel"; }

    // The owning grid; nullptr when the owner is no grid.
    TBaseGrid* Grid() const { return FGrid; }

    // The search text box: Enter runs OnForwardClick, Ctrl+Enter OnBackwardClick.
    TRetEdit* EditControl() const { return FEdit; }
    // The close, find next, find previous and highlight buttons; the highlight button toggles.
    TVezGridButton* ExitButton() const { return FExitButton; }
    TVezGridButton* ForwardButton() const { return FForwardButton; }
    TVezGridButton* BackwardButton() const { return FBackwardButton; }
    TVezGridButton* HiliteButton() const { return FHiliteButton; }
    TVezCheckBox* MatchCase() const { return FMatchCase; }

    // Whether the highlight toggle is down; false before the children exist.
    bool HighlightDown() const;
    // Whether the match-case box is checked; false before the children exist.
    bool MatchCaseChecked() const;
    // The search text; empty before the children exist.
    std::string SearchText() const;
    // The text box's colour (clRed when the last search missed), repainted at once.
    void SetEditColor(plat::TColor Value);
    // The match-case box beside the highlight button when that shows, in its place otherwise.
    void PlaceMatchCase();

    // Gradient end colour of the background; clNone paints it plain.
    plat::TColor GetColorTo() const { return FColorTo; }
    void SetColorTo(plat::TColor Value);

    // Captions and hints, passed on to the children once they exist. A hint shows only when it
    // is not empty.
    const std::string& GetFindNextCaption() const { return FFindNextCaption; }
    void SetFindNextCaption(const std::string& Value);
    const std::string& GetFindPrevCaption() const { return FFindPrevCaption; }
    void SetFindPrevCaption(const std::string& Value);
    const std::string& GetMatchCaseCaption() const { return FMatchCaseCaption; }
    void SetMatchCaseCaption(const std::string& Value);
    const std::string& GetHighLightCaption() const { return FHighLightCaption; }
    void SetHighLightCaption(const std::string& Value);
    const std::string& GetHintFindPrev() const { return FHintFindPrev; }
    void SetHintFindPrev(const std::string& Value);
    const std::string& GetHintClose() const { return FHintClose; }
    void SetHintClose(const std::string& Value);
    const std::string& GetHintFindNext() const { return FHintFindNext; }
    void SetHintFindNext(const std::string& Value);
    const std::string& GetHintHighlight() const { return FHintHighlight; }
    void SetHintHighlight(const std::string& Value);

    plat::TNotifyEvent OnForwardClick;
    plat::TNotifyEvent OnBackwardClick;
    plat::TNotifyEvent OnEditChange;
    plat::TNotifyEvent OnExitClick;
    plat::TNotifyEvent OnHighlightClick;
    // After each window of the panel is made, its children laid out.
    plat::TNotifyEvent OnChildrenCreated;

protected:
    void CreateWnd() override;
    void Paint() override;

private:
    void CreateChildren();
    void LayOutChildren();
    // Left as it stands on a panel read left to right; mirrored on one read right to left.
    void Place(plat::TControl& Control, int LeftPx, int TopPx, int WidthPx, int HeightPx);
    void ApplyCaptions();
    void ApplyHints();
    void EditChanged();
    void Fire(const plat::TNotifyEvent& Event);

    TBaseGrid* FGrid = nullptr;
    TRetEdit* FEdit = nullptr;
    TVezGridButton* FExitButton = nullptr;
    TVezGridButton* FForwardButton = nullptr;
    TVezGridButton* FBackwardButton = nullptr;
    TVezGridButton* FHiliteButton = nullptr;
    TVezCheckBox* FMatchCase = nullptr;
    plat::TColor FColorTo = plat::clNone;
    std::string FFindNextCaption;
    std::string FFindPrevCaption;
    std::string FMatchCaseCaption;
    std::string FHighLightCaption;
    std::string FHintFindPrev;
    std::string FHintClose;
    std::string FHintFindNext;
    std::string FHintHighlight;
};

}  // namespace skelda::grid

// Cell texts with form-control tags, clicked, typed into, stepped by Tab and Enter and closed in
// any order, with owners' events that may free the grid. Whatever comes in: nothing crashes, an
// editor shows exactly while one is open, the text outside the tags and every attribute but VALUE
// stay as they were, a closed edit leaves its text in its control's VALUE, and nothing is touched
// once the grid is freed.
//
// Input: a byte of switches (bit 0 AdvanceAuto, bit 1 the combo box's typed values, bits 2-4 the
// owner's event that frees the grid), the cell text up to a 0 byte, then steps: the low three bits
// of a byte choose the step (see the switch below), the rest is its argument.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "grid/editing/formcontrols/TCellFormControls.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/Exception.h"
#include "tests/grid/editing/formcontrols/FakeFormControlsGrid.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::grid;
using skelda::foundation::TControlTag;
using skelda::grid::testing::FakeFormControlsGrid;

namespace {

constexpr std::array<const char*, 8> FreeEvents{"",         "Write",    "Click",     "ComboList",
                                                "ComboSelect", "EditDone", "FocusGrid", "Advance"};

// Letters, digits and what the markup holds dear: quotes, brackets, ampersands, entities' letters.
char32_t CharOf(unsigned Code)
{
    static constexpr char32_t Chars[] = {U'a', U'Z', U'0', U'9', U'"', U'<', U'>', U'&', U' ', U'=', U'é', U'€',
                                         U';', U':', U'/', U'\'', 8,   U'x', U'1', U'_', U'-', U'.', U'#', U'ß'};
    return Chars[Code % std::size(Chars)];
}

std::string_view TakeText(std::string_view& Input, std::size_t Cap)
{
    const std::size_t End = Input.find('\0');
    const std::string_view Text = Input.substr(0, std::min(End, Cap));
    Input.remove_prefix(End == std::string_view::npos ? Input.size() : End + 1);
    return Text;
}

std::string Describe(const TControlTag& T)
{
    return T.ID + "|" + T.Type + "|" + T.Width + "|" + T.Height + "|" + T.Prop + "|" + T.MaxLen;
}

// The value of the first control with ID.
const TControlTag* Find(const std::vector<TControlTag>& Tags, const std::string& ID)
{
    for (const TControlTag& T : Tags)
        if (T.ID == ID)
            return &T;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 600)
        return 0;
    std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const auto Switches = Take<std::uint8_t>(Input);
    const std::string Original(TakeText(Input, 400));

    plat::TForm Form(nullptr);
    Form.SetBounds(0, 0, 1300, 300);
    FakeFormControlsGrid Grid(Form);
    Grid.Nav.SetAdvanceAuto(Switches & 1);
    Grid.ComboEdit = Switches & 2;
    Grid.ComboItems = {"a", "B", "&lt;"};
    Grid.FreeOn = FreeEvents[(Switches >> 2) & 7];
    Grid.Texts[{1, 1}] = Original;
    auto* Edit = new TControlEdit(&Form);
    auto* Combo = new TControlCombo(&Form);
    Edit->SetVisible(false);
    Edit->SetParent(&Form);
    Combo->SetVisible(false);
    Combo->SetParent(&Form);
    auto Controls = std::make_unique<TCellFormControls>(Grid, *Edit, *Combo);
    Grid.FreeGrid = [&] {
        Controls.reset();
        delete Edit;
        delete Combo;
        Edit = nullptr;
        Combo = nullptr;
    };

    const std::vector<TControlTag> Before = FakeFormControlsGrid::Tags(Original);
    const std::string Skeleton = FakeFormControlsGrid::Skeleton(Original);

    while (!Input.empty() && !Grid.Gone) {
        const auto Code = Take<std::uint8_t>(Input);
        const unsigned Arg = Code >> 3;
        // What an open edit holds now, to be found in its VALUE once it closes.
        const bool WasEditing = Controls->GetCtrlEditing();
        const std::string EditedID = Controls->GetCtrlID();
        const bool InCombo = Controls->GetCtrlType() == "COMBO";
        const bool Typed = !InCombo || Combo->GetStyle() == plat::csDropDown;
        const std::string Held = InCombo ? Combo->GetText() : Edit->GetText();
        plat::TWinControl* Open = !WasEditing ? nullptr : InCombo ? static_cast<plat::TWinControl*>(Combo) : Edit;
        auto Send = [&](char32_t Ch) {
            if (Open)
                Open->Perform(plat::WM_CHAR, Ch, 0);
        };
        try {
            switch (Code & 7) {
            case 0: {
                const std::vector<TControlTag> Tags = FakeFormControlsGrid::Tags(Grid.Cell(1, 1));
                if (Tags.empty())
                    break;
                const TControlTag& T = Tags[Arg % Tags.size()];
                // The press reports no control without an ID.
                const auto Place = Grid.LocateControl(TShownCol(1), TShownRow(1), Grid.Cell(1, 1), T.ID);
                if (!T.ID.empty() && Place.Found)
                    (void)Controls->Click(TShownCol(1), TShownRow(1), T.ID, Place.Type, Place.Value);
                break;
            }
            case 1:
                Send(CharOf(Arg));
                break;
            case 2:
                if (Open)
                    Send(U'\t');
                else
                    (void)Controls->FocusNextCellControl(TShownCol(1), TShownRow(1), "");
                break;
            case 3:
                Send(U'\r');
                break;
            case 4: {
                const std::vector<TControlTag> Tags = FakeFormControlsGrid::Tags(Grid.Cell(1, 1));
                (void)Controls->FocusNextCellControl(TShownCol(1), TShownRow(1),
                                               Tags.empty() ? std::string() : Tags[Arg % Tags.size()].ID);
                break;
            }
            case 5:
                (void)Controls->EndCellControlEdit();
                break;
            case 6:
                if (Open && InCombo) {
                    Combo->SetItemIndex(static_cast<int>(Arg % 4) - 1);
                    (void)Controls->ControlComboSelect();
                }
                break;
            default:
                Send(U'\b');
                break;
            }
        } catch (const plat::Exception&) {
            // An incomplete masked value refused; the edit stays open.
        }
        if (Grid.Gone)
            break;

        const std::string Text = Grid.Cell(1, 1);
        Check(FakeFormControlsGrid::Skeleton(Text) == Skeleton, "the text outside the controls changed", Text);
        const std::vector<TControlTag> After = FakeFormControlsGrid::Tags(Text);
        Check(After.size() == Before.size(), "the number of controls changed", Text);
        for (std::size_t I = 0; I < After.size(); ++I)
            Check(Describe(After[I]) == Describe(Before[I]), "an attribute besides VALUE changed",
                  Describe(Before[I]) + " -> " + Describe(After[I]));
        const bool Shown = Edit->GetVisible() || Combo->GetVisible();
        Check(Shown == Controls->GetCtrlEditing(), "an editor shows without an edit, or the other way round", Text);
        if (WasEditing && Typed && (Code & 7) != 1 && (Code & 7) != 7 && (Code & 7) != 6 &&
            (!Controls->GetCtrlEditing() || Controls->GetCtrlID() != EditedID)) {
            const TControlTag* Closed = Find(After, EditedID);
            Check(Closed && Closed->Value == Held, "a closed editor's text is not its control's VALUE",
                  EditedID + ": " + Held + " / " + (Closed ? Closed->Value : std::string("(none)")));
        }
    }
    Check(Grid.AfterFree.empty(), "the grid was used after an owner's event freed it",
          Grid.AfterFree.empty() ? std::string() : Grid.AfterFree.front());
    return 0;
}

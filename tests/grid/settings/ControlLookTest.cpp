/*
 * Tests TControlLook against a fake grid. A look built with a grid passes plain and mirror fixed
 * gradients on through the grid's setters, and writes hover and pressed colours straight into the
 * grid's stored gradients. The fake records each setter call as a "Name=value" string and starts
 * with stored gradients that differ from the defaults, so any write to them shows. The tests count
 * OnChange notices to show that neither single writes nor Init raise one, while Assign raises
 * exactly one.
 */
#include "grid/settings/TControlLook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

// A grid's fixed-cell colours: the setter calls it receives, and the stored hover and pressed
// gradients.
class FakeFixedGradientGrid : public TFixedGradientHost {
public:
    // Each value is turned into text by std::to_string, so a recorded call reads "From=" followed
    // by the colour's decimal number. The tests compare against the same formatting.
    void SetZORGradientFrom(plat::TColor Value) override { Calls.push_back("From=" + std::to_string(Value)); }
    void SetZORGradientTo(plat::TColor Value) override { Calls.push_back("To=" + std::to_string(Value)); }
    void SetZORGradientMirrorFrom(plat::TColor Value) override
    {
        Calls.push_back("MirrorFrom=" + std::to_string(Value));
    }
    void SetZORGradientMirrorTo(plat::TColor Value) override { Calls.push_back("MirrorTo=" + std::to_string(Value)); }
    TFixedCellGradient& ZORGradientHover() override { return Hover; }
    TFixedCellGradient& ZORGradientDown() override { return Down; }

    std::vector<std::string> Calls;
    // Apart from the defaults, so that a write of a default shows.
    TFixedCellGradient Hover{1, 2, 3, 4, 5};
    TFixedCellGradient Down{6, 7, 8, 9, 10};
};

// Building the look with a grid makes no setter call. It sets only the two mirror colours of each
// stored gradient to clNone and leaves their other three fields as they were.
TEST(ControlLookTest, CreationClearsOnlyTheGridsHoverAndPressedMirrors)
{
    FakeFixedGradientGrid grid;
    TControlLook look(&grid);
    EXPECT_TRUE(grid.Calls.empty());
    EXPECT_EQ(grid.Hover, (TFixedCellGradient{1, 2, plat::clNone, plat::clNone, 5}));
    EXPECT_EQ(grid.Down, (TFixedCellGradient{6, 7, plat::clNone, plat::clNone, 10}));
}

// Runs 14 setters times 2 values, 28 runs in all, each on a fresh grid and look. Plain and mirror
// fixed gradients must reach the grid's setters. Hover and pressed colours must land only in the
// stored gradient the case names.
TEST(ControlLookTest, FixedGradientsPassOnByTheirRules)
{
    using H = TFixedCellGradient;
    const struct {
        std::string Name;
        void (TControlLook::*Set)(plat::TColor);
        std::string Call;                   // the grid setter called, empty for stored colours
        plat::TColor H::*Stored = nullptr;  // the stored colour written
        bool Down = false;
        bool PassesNone = false;  // mirrors pass on clNone too
    } cases[] = {
        {"From", &TControlLook::SetFixedGradientFrom, "From"},
        {"To", &TControlLook::SetFixedGradientTo, "To"},
        {"MirrorFrom", &TControlLook::SetFixedGradientMirrorFrom, "MirrorFrom", nullptr, false, true},
        {"MirrorTo", &TControlLook::SetFixedGradientMirrorTo, "MirrorTo", nullptr, false, true},
        {"HoverFrom", &TControlLook::SetFixedGradientHoverFrom, "", &H::From},
        {"HoverTo", &TControlLook::SetFixedGradientHoverTo, "", &H::To},
        {"HoverMirrorFrom", &TControlLook::SetFixedGradientHoverMirrorFrom, "", &H::MirrorFrom, false, true},
        {"HoverMirrorTo", &TControlLook::SetFixedGradientHoverMirrorTo, "", &H::MirrorTo, false, true},
        {"HoverBorder", &TControlLook::SetFixedGradientHoverBorder, "", &H::Border},
        {"DownFrom", &TControlLook::SetFixedGradientDownFrom, "", &H::From, true},
        {"DownTo", &TControlLook::SetFixedGradientDownTo, "", &H::To, true},
        {"DownMirrorFrom", &TControlLook::SetFixedGradientDownMirrorFrom, "", &H::MirrorFrom, true, true},
        {"DownMirrorTo", &TControlLook::SetFixedGradientDownMirrorTo, "", &H::MirrorTo, true, true},
        {"DownBorder", &TControlLook::SetFixedGradientDownBorder, "", &H::Border, true},
    };
    for (const auto& c : cases) {
        for (const plat::TColor value : {plat::clRed, plat::clNone}) {
            FakeFixedGradientGrid grid;
            TControlLook look(&grid);
            // Calls are cleared, and the gradients are copied after construction, so the checks
            // see only what the one setter wrote. The mirrors are already clNone at this point.
            grid.Calls.clear();
            const H hover = grid.Hover;
            const H down = grid.Down;
            int notices = 0;
            look.OnChange = [&](plat::TObject*) { ++notices; };

            (look.*c.Set)(value);
            // clNone passes only for mirrors. For example, From with clNone must make no grid
            // call, and HoverFrom with clNone must leave Hover.From at 1. MirrorFrom with clNone
            // must still call the grid.
            const bool passes = value != plat::clNone || c.PassesNone;
            const std::string label = c.Name + "=" + std::to_string(value);
            if (c.Call.empty()) {
                EXPECT_TRUE(grid.Calls.empty()) << label;
            } else {
                EXPECT_EQ(grid.Calls, passes ? std::vector{c.Call + "=" + std::to_string(value)}
                                             : std::vector<std::string>{})
                    << label;
            }
            H expectedHover = hover;
            H expectedDown = down;
            // Only the gradient the case targets is expected to change, and only in the one field
            // given by the member pointer. The other gradient must match its snapshot exactly.
            H& written = c.Down ? expectedDown : expectedHover;
            if (c.Stored && passes)
                written.*c.Stored = value;
            EXPECT_EQ(grid.Hover, expectedHover) << label;
            EXPECT_EQ(grid.Down, expectedDown) << label;
            EXPECT_EQ(notices, 0) << label << ": the grid repaints through its own setters";
        }
    }
}

// Assign takes over the source's fixed gradient values into the target's own getters. It makes no
// grid setter call, leaves the stored hover gradient alone, and raises one notice for the whole
// copy.
TEST(ControlLookTest, AssignStoresTheGradientsWithoutTouchingTheGridAndReportsOnce)
{
    TControlLook source;
    source.SetFixedGradientFrom(plat::clRed);
    source.SetFixedGradientTo(plat::clBlue);
    source.SetFixedGradientHoverFrom(plat::clLime);
    FakeFixedGradientGrid grid;
    TControlLook target(&grid);
    grid.Calls.clear();
    const TFixedCellGradient hover = grid.Hover;
    int notices = 0;
    target.OnChange = [&](plat::TObject*) { ++notices; };

    target.Assign(source);
    EXPECT_EQ(target.GetFixedGradientFrom(), plat::clRed);
    EXPECT_EQ(target.GetFixedGradientTo(), plat::clBlue);
    EXPECT_EQ(target.GetFixedGradientHoverFrom(), plat::clLime);
    EXPECT_TRUE(grid.Calls.empty());
    EXPECT_EQ(grid.Hover, hover);
    EXPECT_EQ(notices, 1);
}

// Init puts each colour back to the value checked below but leaves CheckSize at 20. It makes no
// grid setter call and raises no OnChange notice.
TEST(ControlLookTest, InitRestoresTheColoursWithoutANotice)
{
    FakeFixedGradientGrid grid;
    TControlLook look(&grid);
    look.SetColor(plat::clRed);
    look.SetCommentColor(plat::clNone);
    look.SetProgressBorderColor(plat::clRed);
    look.SetCheckSize(20);
    look.SetFixedGradientFrom(plat::clRed);
    look.SetFixedGradientHoverTo(plat::clRed);
    look.SetFixedGradientDownMirrorTo(plat::clRed);
    grid.Calls.clear();
    int notices = 0;
    look.OnChange = [&](plat::TObject*) { ++notices; };

    look.Init();
    EXPECT_EQ(look.GetColor(), plat::clBlack);
    EXPECT_EQ(look.GetCommentColor(), plat::clRed);
    EXPECT_EQ(look.GetProgressBorderColor(), plat::clGray);
    EXPECT_EQ(look.GetCheckSize(), 20) << "not a colour";
    EXPECT_EQ(look.GetFixedGradientFrom(), plat::clNone);
    EXPECT_EQ(look.GetFixedGradientHoverTo(), plat::clWhite);
    EXPECT_EQ(look.GetFixedGradientDownMirrorTo(), plat::clNone);
    EXPECT_TRUE(grid.Calls.empty());
    EXPECT_EQ(grid.Hover.To, plat::clRed) << "stored directly, not passed on";
    EXPECT_EQ(grid.Down.MirrorTo, plat::clNone);
    EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace skelda::grid

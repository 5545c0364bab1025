// The header and footer bars' settings: which button changes reach the bar, and what copying the
// look alone carries over.

#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "platform/graphics/TFont.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace skelda::dropdowns {
namespace {

// Three notices follow from three changed settings: the caption, the enabled state and the width
// each report once. Adding a button, repeating the caption, setting a height or an image index and
// deleting a button report nothing.
TEST(HeaderAppearanceTest, ButtonChangesOfCaptionStateAndWidthAreReported)
{
    THeaderAppearance header;
    int notices = 0;
    header.OnButtonsChanged = [&](plat::TObject*) { ++notices; };

    THeaderButton& button = header.Buttons().Add();
    header.Buttons().Add();
    EXPECT_EQ(notices, 0) << "adding buttons";
    button.SetCaption("OK");
    button.SetEnabled(false);
    button.SetWidth(60);
    EXPECT_EQ(notices, 3);
    button.SetCaption("OK");
    button.SetHeight(30);
    button.SetImageIndex(2);
    EXPECT_EQ(notices, 3) << "same caption, height and image";
    header.Buttons().Delete(1);
    EXPECT_EQ(notices, 3) << "removing a button";
}

// Gives every setting of Bar a value other than its default.
template <typename TBar>
void ChangeEverything(TBar& Bar)
{
    Bar.SetBorderColor(plat::clRed);
    Bar.SetColor(plat::clBlue);
    Bar.SetColorTo(plat::clGreen);
    Bar.SetGradientDirection(gdHorizontal);
    Bar.Font().SetName("Courier New");
    Bar.Font().SetSize(14);
    Bar.SetVisible(false);
    Bar.SetHeight(40);
    Bar.SetBorderWidth(3);
    Bar.SetImageIndex(2);
    Bar.SetCaption("Pick");
    Bar.SetButtonAlignment(baLeft);
    // The one button lets the check on the target's button count show that buttons never travel
    // with the look.
    Bar.Buttons().Add().SetCaption("OK");
    // Only the footer has a size grip, so this call is compiled for the footer alone.
    if constexpr (std::is_same_v<TBar, TFooterAppearance>)
        Bar.SetSizeGrip(false);
}

// AssignColors from a source of the same class copies the look and nothing else; from the other
// bar's class it copies nothing.
template <typename TTarget, typename TSource>
void ExpectAssignColors(bool Copies)
{
    TSource source;
    ChangeEverything(source);
    TTarget target;
    int notices = 0;
    // Counts the OnChange calls that the copy raises on the target.
    target.OnChange = [&](plat::TObject*) { ++notices; };
    target.AssignColors(source);

    const TTarget fresh;
    // Viewed through the shared base class, the source gives the copied look; when nothing is
    // copied, the expected look is that of a freshly made target.
    const TDropDownBarAppearance& look = Copies ? static_cast<const TDropDownBarAppearance&>(source) : fresh;
    EXPECT_EQ(target.GetBorderColor(), look.GetBorderColor());
    EXPECT_EQ(target.GetColor(), look.GetColor());
    EXPECT_EQ(target.GetColorTo(), look.GetColorTo());
    EXPECT_EQ(target.GetGradientDirection(), look.GetGradientDirection());
    EXPECT_EQ(target.Font().GetName(), look.Font().GetName());
    EXPECT_EQ(target.Font().GetSize(), look.Font().GetSize());

    // Whether or not the look is copied, every other setting keeps the target's default.
    EXPECT_EQ(target.GetVisible(), fresh.GetVisible());
    EXPECT_EQ(target.GetHeight(), fresh.GetHeight());
    EXPECT_EQ(target.GetBorderWidth(), fresh.GetBorderWidth());
    EXPECT_EQ(target.GetImageIndex(), fresh.GetImageIndex());
    EXPECT_EQ(target.GetCaption(), fresh.GetCaption());
    EXPECT_EQ(target.GetButtonAlignment(), fresh.GetButtonAlignment());
    EXPECT_EQ(target.Buttons().Count(), 0);
    if constexpr (std::is_same_v<TTarget, TFooterAppearance>) {
        EXPECT_EQ(target.GetSizeGrip(), fresh.GetSizeGrip());
    }
    // Copying the look raises no OnChange on the target, even when its values change.
    EXPECT_EQ(notices, 0);
}

TEST(BarAppearanceTest, AssignColorsCopiesOnlyTheLookOfTheSameBar)
{
    struct Case {
        const char* Name;
        void (*Check)(bool Copies);
        bool Copies;
    };
    // Copying goes only between bars of one class; across header and footer it copies nothing.
    const Case cases[] = {
        {"header from header", ExpectAssignColors<THeaderAppearance, THeaderAppearance>, true},
        {"footer from footer", ExpectAssignColors<TFooterAppearance, TFooterAppearance>, true},
        {"header from footer", ExpectAssignColors<THeaderAppearance, TFooterAppearance>, false},
        {"footer from header", ExpectAssignColors<TFooterAppearance, THeaderAppearance>, false},
    };
    for (const Case& c : cases) {
        // The trace names the failing pair, since all four cases run inside one test.
        SCOPED_TRACE(c.Name);
        c.Check(c.Copies);
    }
}

}  // namespace
}  // namespace skelda::dropdowns

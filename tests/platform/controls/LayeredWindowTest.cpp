/*
 * Tests layered-window support and the call-window-procedure hook in a UI test environment. The
 * first two tests make a TLoggingControl layered with SetWindowLayered, give it a 32-bit picture
 * through UpdateLayeredWindow and read the stored look back with GetLayeredLook. They check the
 * window's place and size, the alpha flags, which calls are refused, and that the picture replaces
 * the control's own painting on screen. The third registers a hook with SetCallWndProcHook inside
 * a block and checks it sees each window's WM_WINDOWPOSCHANGED until the registration goes out of
 * scope.
 */
#include "TestControls.h"

#include "platform/controls/core/LayeredWindow.h"
#include "platform/controls/core/WindowHooks.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace plat;
using namespace plat::testing;

namespace {

// A 2 x 1 premultiplied picture: half-transparent red, then nothing.
void FillPicture(TBitmap& Picture)
{
    // The pf32bit format is required: a pf24bit picture is refused further on.
    Picture.SetPixelFormat(pf32bit);
    Picture.SetSize(2, 1);
    const std::uint8_t Bytes[] = {0, 0, 128, 128, 0, 0, 0, 0};
    // Two pixels of four bytes each make the 8 bytes copied here, the same 8 bytes later compared
    // against the stored look.
    std::memcpy(Picture.ScanLine(0), Bytes, sizeof Bytes);
}

TEST(LayeredWindowTest, ShowsThePictureGivenAtItsPlaceAndSize)
{
    UiTestEnvironment ui;
    auto* window = new TLoggingControl(Application);
    window->SetBounds(40, 30, 10, 10);
    TBitmap picture;
    FillPicture(picture);
    TBlendFunction blend;
    blend.SourceConstantAlpha = 200;

    // Not layered yet: refused, nothing changes.
    EXPECT_FALSE(UpdateLayeredWindow(*window, nullptr, picture, blend, ULW_ALPHA));
    EXPECT_EQ(GetLayeredLook(*window), nullptr);

    SetWindowLayered(*window, true);
    EXPECT_TRUE(IsWindowLayered(*window));
    const TPoint to{70, 60};
    ASSERT_TRUE(UpdateLayeredWindow(*window, &to, picture, blend, ULW_ALPHA));
    // Passing a place moves the window there and sizes it to the picture, 2 x 1, replacing its
    // earlier 10 x 10 bounds.
    EXPECT_EQ(window->GetBoundsRect(), Bounds(70, 60, 2, 1));
    auto look = GetLayeredLook(*window);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->ConstantAlpha, 200);
    // ULW_ALPHA sets PerPixelAlpha; the ULW_OPAQUE call below clears it again.
    EXPECT_TRUE(look->PerPixelAlpha);
    EXPECT_EQ(std::memcmp(look->Picture->ScanLine(0), picture.ScanLine(0), 8), 0);

    // Without a place the window stays where it is; a picture of another format is refused.
    ASSERT_TRUE(UpdateLayeredWindow(*window, nullptr, picture, blend, ULW_OPAQUE));
    EXPECT_EQ(window->GetBoundsRect(), Bounds(70, 60, 2, 1));
    EXPECT_FALSE(GetLayeredLook(*window)->PerPixelAlpha);
    TBitmap plain;
    plain.SetPixelFormat(pf24bit);
    plain.SetSize(3, 3);
    EXPECT_FALSE(UpdateLayeredWindow(*window, nullptr, plain, blend, ULW_ALPHA));
    // A width still of 2 shows the refused call left the bounds set by the 2 x 1 picture.
    EXPECT_EQ(window->GetWidth(), 2);

    // The window's own painting at one opacity; colour keys are not offered.
    EXPECT_FALSE(SetLayeredWindowAttributes(*window, clRed, 0, LWA_COLORKEY));
    EXPECT_TRUE(SetLayeredWindowAttributes(*window, clNone, 128, LWA_ALPHA));
    // Setting plain attributes drops the stored picture, so the window goes back to its own
    // painting.
    EXPECT_EQ(GetLayeredLook(*window), nullptr);
    SetWindowLayered(*window, false);
    EXPECT_FALSE(IsWindowLayered(*window));
    // Once the window is no longer layered, attribute changes are refused, as the picture update
    // was at the start.
    EXPECT_FALSE(SetLayeredWindowAttributes(*window, clNone, 128, LWA_ALPHA));
    delete window;
}

TEST(LayeredWindowTest, AWindowShownBeforeTakesItsPictureAfterBeingMadeLayered)
{
    UiTestEnvironment ui;
    auto* window = new TLoggingControl(Application);
    window->FillColor = clBlue;
    window->SetBounds(40, 30, 20, 20);
    window->HandleNeeded();
    window->SetVisible(true);
    SetWindowLayered(*window, true);
    TBitmap picture;
    picture.SetPixelFormat(pf32bit);
    picture.SetSize(20, 20);
    // Each 20-pixel row of 4 bytes is 80 bytes; every byte set to 0xFF gives the white checked
    // below.
    for (int y = 0; y < 20; ++y)
        std::memset(picture.ScanLine(y), 0xFF, 80);
    ASSERT_TRUE(UpdateLayeredWindow(*window, nullptr, picture, TBlendFunction{}, ULW_ALPHA));
    // Becoming layered and taking a picture must not hide a window that was already shown.
    EXPECT_TRUE(window->GetVisible());
    // The control's own painting (blue) gives way to the picture (white).
    EXPECT_EQ(PixelAt(Screenshot(*window), 10, 10), clWhite);
    delete window;
}

TEST(WindowHookTest, SeesEveryWindowsMessagesBeforeTheyAreHandledUntilItGoes)
{
    UiTestEnvironment ui;
    auto* form = new TForm(Application);
    auto* child = new TLoggingControl(form);
    child->SetParent(form);
    std::vector<std::string> seen;
    {
        // The registration lives only in this block; once it is destroyed the hook is gone, so the
        // form's later move is not recorded.
        const TWindowHookRegistration hook = SetCallWndProcHook([&](TWinControl& Window, const TMessage& Message) {
            if (Message.Msg == WM_WINDOWPOSCHANGED)
                seen.push_back(Window.ClassName() + " " + std::to_string(Window.GetLeft()));
        });
        form->SetBounds(5, 5, 300, 200);
        child->SetBounds(7, 7, 30, 20);
    }
    form->SetBounds(9, 9, 300, 200);
    // The bounds are in place when the message goes out.
    EXPECT_EQ(seen, (std::vector<std::string>{"TForm 5", child->ClassName() + " 7"}));
    delete form;
}

}  // namespace

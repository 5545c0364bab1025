// A glow button on a page of the office pager, beside one on the form: the faces they come back
// to after presses, whatever way the pointer came and went.

#include "tests/pager/office/PagerFixture.h"

#include "pager/glow/GlowAnimation.h"
#include "pager/glow/TVezGlowButton.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

namespace skelda::pager::testing {
namespace {

class GlowButtonOnPageTest : public PagerTest {
protected:
    GlowButtonOnPageTest()
    {
        GlowAnimationInterval = 30;
        form->SetClientHeight(400);
        pager->SetBounds(0, 0, 600, 300);
        AddPages(2);
        pager->SetActivePageIndex(0);
    }

    TVezGlowButton* AddButton(plat::TWinControl& Parent, const plat::TRect& Bounds)
    {
        auto* button = new TVezGlowButton(form);
        button->SetParent(&Parent);
        button->SetBoundsRect(Bounds);
        button->SetCaption("Predict");
        button->SetTextMeasurer(&measurer);
        return button;
    }
};

// Each round presses the button long enough for its press fade to end (300 ms, ten steps), and
// the pointer then goes far off the window. The window system sends no move when the pointer comes
// back into the window straight onto the button: the press is then the first the button hears of
// it. The rounds follow one another on the same button, as a user's presses do.
TEST_F(GlowButtonOnPageTest, APressedButtonRestsOnceThePointerHasLeftWhateverItsParent)
{
    struct Parent {
        const char* Name;
        plat::TWinControl* Control;
    } const parents[] = {{"on the form", form}, {"on an office page of the shown pager", pager->VezPages(0)}};
    struct Round {
        const char* Name;
        bool MovedOnto;
        bool ReleasedInside;
    } const rounds[] = {
        {"moved onto, released inside", true, true},
        {"pressed with no move before, released inside", false, true},
        {"the same again", false, true},
        {"pressed with no move before, left while held, released outside", false, false},
        {"moved onto, released inside once more", true, true},
    };
    int top = 310;
    for (const Parent& p : parents) {
        SCOPED_TRACE(p.Name);
        TVezGlowButton* button = AddButton(*p.Control, plat::Bounds(10, p.Control == form ? top : 10, 90, 26));
        top += 40;
        ui.Clock().Advance(300);
        const QImage first = plat::testing::Screenshot(*button);
        for (const Round& r : rounds) {
            SCOPED_TRACE(r.Name);
            if (r.MovedOnto)
                ui.Simulator().MouseMove(*button, {20, 10});
            ui.Simulator().MouseDown(*button, {20, 10});
            ui.Clock().Advance(300);
            if (r.ReleasedInside) {
                ui.Simulator().MouseUp(*button, {20, 10});
                ui.Simulator().Leave(*button);
            } else {
                ui.Simulator().MouseMove(*button, {200, 10});
                ui.Simulator().MouseUp(*button, {200, 10});
                ui.Simulator().Leave(*p.Control);
            }
            ui.Clock().Advance(600);
            EXPECT_TRUE(plat::testing::Screenshot(*button) == first) << "the face of its first paint";
        }
    }
}

}  // namespace
}  // namespace skelda::pager::testing

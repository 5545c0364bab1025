#pragma once

// A shown form to hold one of the colour picker's panels, the input simulator to work it, and a
// log of the panel's events.

#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

namespace skelda::dropdowns::testing {

class ColorPanelFixture : public ::testing::Test {
protected:
    ColorPanelFixture()
    {
        form->SetBounds(100, 100, 400, 300);
        form->Show();
    }

    // Parents the panel to the form at (10, 10) and paints it.
    template <typename TPanel>
    TPanel* Place(TPanel* Panel)
    {
        Panel->SetParent(form);
        Panel->SetLeft(10);
        Panel->SetTop(10);
        PaintForm();
        return Panel;
    }
    void PaintForm() { plat::testing::Screenshot(*form); }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    plat::testing::EventLog log;
};

}  // namespace skelda::dropdowns::testing

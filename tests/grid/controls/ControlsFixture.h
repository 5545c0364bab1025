#pragma once

// What the tests of the grid's button and check box share: the test environment, a shown form
// to put the controls on and a log for their events.

#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace skelda::grid::testing {

class ControlsFixture : public ::testing::Test {
protected:
    ControlsFixture() { form->SetBounds(0, 0, 400, 300); }

    // A control owned and parented by the form, at Bounds.
    template <typename T>
    T* Add(plat::TRect Bounds)
    {
        T* control = new T(form);
        control->SetBoundsRect(Bounds);
        control->SetParent(form);
        return control;
    }

    int Count(const std::string& Entry) const
    {
        return static_cast<int>(std::count(log.Entries().begin(), log.Entries().end(), Entry));
    }

    // A click that a double click cannot swallow.
    void ClickAt(plat::TControl& Control, plat::TPoint Pos)
    {
        ui.Clock().Advance(1000);
        ui.Simulator().Click(Control, Pos);
    }

    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    plat::TForm* form = new plat::TForm(plat::Application);
};

}  // namespace skelda::grid::testing

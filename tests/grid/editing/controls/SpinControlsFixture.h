#pragma once

// What the tests of the spin and edit-with-button controls share: the test environment, a form
// to put the controls on, a log for their events, and the process-wide locale put back afterwards.

#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/FormatSettings.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace skelda::grid::testing {

// Keeps the locale a test sets from reaching the next test.
class ScopedLocale {
public:
    ScopedLocale() : FSaved(plat::FormatSettings()) {}
    ~ScopedLocale() { plat::FormatSettings() = FSaved; }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    plat::TFormatSettings FSaved;
};

class SpinControlsFixture : public ::testing::Test {
protected:
    SpinControlsFixture()
    {
        plat::FormatSettings() = plat::DefaultFormatSettings();
        plat::FormatSettings().LongTimeFormat = "h:nn:ss";
        form->SetBounds(0, 0, 400, 300);
    }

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
    int Beeps() { return ui.Base().Beeper().Count(); }

    ScopedLocale locale;
    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    plat::TForm* form = new plat::TForm(plat::Application);
};

}  // namespace skelda::grid::testing

#pragma once

// The headless Qt application and production services the targets need that make controls,
// made once in LLVMFuzzerInitialize.

#include "platform/controls/qt/ProductionServices.h"

#include <QApplication>

#include <cstdlib>

namespace skelda::fuzz {

inline void StartHeadlessWidgets(int* Argc, char*** Argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Never destroyed: Qt's clean-up routines run in the application's destructor, which at the
    // process's exit would come after the caches they clean (a patterned brush's images) were
    // gone, and fault.
    static QApplication* App = new QApplication(*Argc, *Argv);
    (void)App;
    plat::InstallProductionServices();
}

}  // namespace skelda::fuzz

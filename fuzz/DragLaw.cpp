// Drags and pastes between two string grids and within one, every option of both grids drawn from
// the input, checked after each step against the law they keep (tests/grid/model/ReferenceDragLaw.h,
// which the unit test VezGridDragLawTest runs over fixed seeds): after a move every cell the
// source gave up is in the target, after a copy or a refused drop the source is as it was, and no
// drop lands on a header.
//
// Input: the bytes the draws take in turn, each draw of N one byte modulo N; the run ends where
// they end.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"

#include "tests/grid/model/ReferenceDragLaw.h"

#include <cstdint>
#include <string>

using skelda::fuzz::Check;
using skelda::grid::testing::TReferenceDragLaw;

namespace {

// About sixty steps; longer inputs only slow the search down.
constexpr std::size_t MaxBytes = 1200;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > MaxBytes)
        return 0;
    std::size_t At = 0;
    plat::testing::UiTestEnvironment Ui;
    TReferenceDragLaw Law(Ui, [&](int Count) { return At < Size ? Data[At++] % Count : 0; });
    std::string Steps;
    while (At < Size) {
        Steps += Law.Step() + "; ";
        Check(Law.Mismatch().empty(), "a drag or paste broke the law", Law.Mismatch() + "\nsteps: " + Steps);
    }
    return 0;
}

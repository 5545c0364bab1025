// The string grid's lines stepped beside a plain-list model of them (tests'
// ReferenceGridLines.h): hiding and showing rows and columns, filter passes and filters and their
// undoing, inserting, removing, moving and swapping rows and columns (column 0 under an outline
// too), merging and splitting, joining columns, exchanging cells, removing duplicates, clearing
// while rows are hidden, sorting and unsorting, grouping and sub-grouping, zoom, outline nodes,
// row heights and scrolling. After every step the grid must hold what the model says (every
// cell's text, record and check box, every row's marks), with sound merged blocks and cell
// rectangles and hit tests that agree with the row heights; a step that raises is a finding too.
//
// Input: a byte for the columns (2 .. 7), two bytes for the rows (3 .. 700, high byte first),
// then steps of five bytes: the step's kind and its two arguments of two bytes each.

#include "FuzzSupport.h"
#include "HeadlessWidgets.h"

#include "tests/grid/model/ReferenceGridLines.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <exception>
#include <string>

using skelda::fuzz::Check;

namespace {

// Enough steps to mix every kind; longer inputs only slow the search down.
constexpr std::size_t MaxSteps = 64;
constexpr std::size_t HeaderBytes = 3;
constexpr std::size_t StepBytes = 5;

int Word(const std::uint8_t* At)
{
    return At[0] << 8 | At[1];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using skelda::grid::testing::TReferenceGridLines;
    if (Size < HeaderBytes || Size > HeaderBytes + StepBytes * MaxSteps)
        return 0;
    skelda::grid::TVezEzuzorEvad Grid(nullptr);
    TReferenceGridLines Model(Grid, 2 + Data[0] % 6, 3 + Word(Data + 1) % 698);
    std::string Steps;
    for (std::size_t At = HeaderBytes; At + StepBytes <= Size; At += StepBytes) {
        const int Kind = Data[At] % TReferenceGridLines::StepKinds;
        std::string Difference;
        try {
            Steps += Model.Step(Kind, Word(Data + At + 1), Word(Data + At + 3)) + "; ";
            Difference = Model.Mismatch();
        } catch (const std::exception& E) {
            Steps += std::string(TReferenceGridLines::KindName(Kind)) + "; ";
            Difference = std::string("raised \"") + E.what() + "\"";
        }
        Check(Difference.empty(), "the grid left the model", Difference + " after " + Steps);
    }
    return 0;
}

// The grid's visual-properties file read into a small grid (TVisualPropsFile): whatever the text,
// nothing crashes and only the conversion error comes out, and then before any property changed;
// a text read in full leaves a grid whose file reads back into another grid as the same file.

#include "FuzzSupport.h"

#include "grid/data/persistence/TVisualPropsFile.h"
#include "platform/core/Exception.h"
#include "tests/grid/data/persistence/FakePersistenceGrid.h"

#include <string>

using skelda::fuzz::Check;
using skelda::grid::TVisualPropsFile;
using skelda::grid::testing::TFakePersistenceGrid;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Text = skelda::fuzz::AsText(Data, Size);
    TFakePersistenceGrid Grid(1);
    const std::string Before = TVisualPropsFile(Grid).Format();
    try {
        TVisualPropsFile(Grid).Apply(Text);
    } catch (const plat::EConvertError&) {
        Check(Grid.Calls.empty(), "a refused file changed properties", std::string(Text));
        Check(TVisualPropsFile(Grid).Format() == Before, "a refused file changed the saved file", std::string(Text));
        return 0;
    }
    const std::string Saved = TVisualPropsFile(Grid).Format();
    TFakePersistenceGrid Other(1);
    try {
        TVisualPropsFile(Other).Apply(Saved);
    } catch (const plat::EConvertError& E) {
        skelda::fuzz::Finding("a saved file does not read back", Saved + ": " + E.Message());
    }
    Check(TVisualPropsFile(Other).Format() == Saved, "a saved file reads back otherwise", Saved);
    return 0;
}

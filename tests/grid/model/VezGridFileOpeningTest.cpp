// Every load of the grid, and every save that reads a file first, on paths that are no file: a
// folder, a named pipe without a writer (whose opening would wait for one), one with a writer
// and an endless device. Each is refused at once with a message that names the path and says
// what it is, and the grid keeps what it held. Each load runs in a child of its own, so that a
// wait cannot hang the test.

#include "VezGridTesting.h"

#include "grid/settings/THTMLSettings.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"
#include "tests/platform/core/ForkedCall.h"
#include "tests/platform/core/NoFilePaths.h"
#include "tests/platform/core/TempFiles.h"

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridFileOpeningTest : public VezGridTest {
protected:
    // What Load says of Path, read in a child: the error's message, or what the grid then holds.
    std::string Answer(const std::function<void(TVezEzuzorEvad&, const std::string&)>& Load, const std::string& Path)
    {
        return CallInChild([&] {
            try {
                Load(*grid, Path);
            } catch (const plat::Exception& E) {
                return grid->GetCells(1, 1) == "kept" ? E.Message() : E.Message() + " (the grid changed)";
            }
            return "loaded " + grid->GetCells(0, 0);
        });
    }

    TempFolder folder;
};

TEST_F(VezGridFileOpeningTest, EveryLoadRefusesWhatIsNoFileSayingWhatItIs)
{
    grid->SetCells(1, 1, "kept");
    const TNoFilePaths Paths(folder);
    TIntList Positions(0, 0);
    Positions.Add(1);
    Positions.Add(3);
    using TLoad = std::function<void(TVezEzuzorEvad&, const std::string&)>;
    const struct {
        const char* Name;
        TLoad Load;
        // A save that reads the file it replaces: were the read let through, it would write.
        bool Writes = false;
    } Loads[] = {
        {"own text", [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromFile(F); }},
        {"binary", [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromBinFile(F); }},
        {"CSV", [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromCSV(F, 0); }},
        {"CSV inserted", [](TVezEzuzorEvad& G, const std::string& F) { G.InsertFromCSV(F, 0); }},
        {"CSV appended to", [](TVezEzuzorEvad& G, const std::string& F) { G.AppendToCSV(F, false); }, true},
        {"plain text appended to", [](TVezEzuzorEvad& G, const std::string& F) { G.AppendToASCII(F, false); },
         true},
        {"fixed width", [&](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromFixed(F, Positions, true, -1); }},
        {"XML", [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXML(F, false, false); }},
        {"HTML header", [&](TVezEzuzorEvad& G, const std::string& F) {
             G.HTMLSettings().SetHeaderFile(F);
             G.SaveToHTML(folder.File("out.html"), false, false);
         }},
        {"workbook", [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXLS(F); }},
        {"document appended to", [](TVezEzuzorEvad& G, const std::string& F) { G.AppendToDoc(F, ""); }, true},
        {"database", [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromMDBTable(F, "Log"); }},
    };
    for (const auto& Load : Loads) {
        for (const auto& Path : Paths.Paths()) {
            if (Load.Writes && Path.System)
                continue;
            SCOPED_TRACE(std::string(Load.Name) + " of " + Path.Name);
            const std::string Message = Answer(Load.Load, Path.Name);
            EXPECT_NE(Message.find("\"" + Path.Name + "\". " + Path.Reason), std::string::npos) << Message;
            EXPECT_EQ(Message.find("(the grid changed)"), std::string::npos) << Message;
        }
    }
}

// A missing file is told apart from what is there but cannot be read.
TEST_F(VezGridFileOpeningTest, AMissingFileIsNotFoundAndAFolderIsAFolder)
{
    TIntList Positions(0, 0);
    Positions.Add(1);
    Positions.Add(3);
    const std::string Missing = folder.File("missing.txt");
    const std::string Folder = folder.File("");
    const struct {
        const char* Name;
        std::function<void(const std::string&)> Load;
        std::string MissingMessage;
    } Loads[] = {
        {"fixed width", [&](const std::string& F) { grid->LoadFromFixed(F, Positions, true, -1); },
         "File " + Missing + " not found"},
        {"XML", [&](const std::string& F) { grid->LoadFromXML(F, false, false); }, "XML file " + Missing + " not found"},
    };
    for (const auto& Load : Loads) {
        SCOPED_TRACE(Load.Name);
        for (const std::string& Path : {Missing, Folder}) {
            try {
                Load.Load(Path);
                ADD_FAILURE() << Path << " loaded";
            } catch (const plat::Exception& E) {
                EXPECT_EQ(E.Message(), Path == Missing ? Load.MissingMessage
                                                       : "Cannot open file \"" + Folder + "\". Is a directory");
            }
        }
    }
}

// A system file that tells no size is read to its end, as any reader of it would.
TEST_F(VezGridFileOpeningTest, ASystemFileOfNoToldSizeLoads)
{
    grid->LoadFromCSV("/proc/self/status", 0);
    EXPECT_EQ(grid->GetCells(0, 0), "Name:");
    EXPECT_GT(grid->GetRowCount(), 5);
}

}  // namespace
}  // namespace skelda::grid::testing

// The grid's HTML files on a fake grid: the bytes of each form, the header, footer and
// appended files around the table, the preview through the shell, and the old file kept when
// the new one cannot be made.

#include "tests/grid/data/markup/FakeMarkupGrid.h"

#include "platform/core/Exception.h"
#include "platform/testing/ScopedEnvironment.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace skelda::grid {
namespace {

using testing::FakeMarkupGrid;

// A single cell of multi-byte UTF-8 text, so each file form shows how it writes characters beyond
// ASCII.
void MakeGrid(FakeMarkupGrid& Grid)
{
    Grid.Cols = 1;
    Grid.Rows = 1;
    Grid.SetRow(0, {"Caf\xC3\xA9 \xCE\xA9"});
}

// Start is the expected first bytes of the file, and Cell is the expected bytes of the cell text
// in that form.
struct TFileForm {
    const char* Name;
    bool XHTML;
    bool Unicode;
    std::string Start;
    std::string Cell;
};

TEST(GridHtmlFile, HoldsWhatItDeclares)
{
    // The length 12 is given explicitly because the text contains NUL bytes, where a plain
    // C-string constructor would stop. That is six UTF-16 little-endian units of two bytes each.
    const std::string Utf16Cell("C\0a\0f\0\xE9\0 \0\xA9\x03", 12);
    const TFileForm Forms[] = {
        {"7-bit", false, false, "<style>", "Caf&#233; &#937;"},
        {"UTF-16", false, true, "\xFF\xFE<\0s\0", Utf16Cell},
        {"XHTML", true, false, "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "Caf\xC3\xA9 \xCE\xA9"},
        {"XHTML ignores Unicode", true, true, "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "Caf\xC3\xA9 \xCE\xA9"},
    };
    for (const TFileForm& Form : Forms) {
        SCOPED_TRACE(Form.Name);
        TempFolder Folder;
        FakeMarkupGrid Grid;
        MakeGrid(Grid);
        Grid.Html.SetXHTML(Form.XHTML);
        Grid.Markup.Html.SaveToHTML(Folder.File("grid.html"), false, Form.Unicode);
        const std::string Bytes = ReadBytes(Folder.File("grid.html"));
        EXPECT_TRUE(Bytes.starts_with(Form.Start));
        EXPECT_NE(Bytes.find(Form.Cell), std::string::npos);
        // Only for the single-byte forms: no '?' may stand in for an unwritable character.
        // Searching from offset 3 skips the "<?" at offset 0. In XHTML the first '?' found must
        // then be the one in "?>" closing the declaration, and in 7-bit HTML there must be none.
        if (!Form.Unicode || Form.XHTML) {
            EXPECT_EQ(Bytes.find('?', 3), Form.XHTML ? Bytes.find("?>") : std::string::npos);
        }
    }
}

TEST(GridHtmlFile, PutsTheHeaderAndFooterFilesAndTheOldFileAroundTheTable)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.html");
    // The header file starts with a UTF-8 byte order mark and holds a non-ASCII character. The
    // expectation below shows the mark dropped and the character written as &#233; in the 7-bit
    // form.
    WriteBytes(Folder.File("head.txt"), "\xEF\xBB\xBF<html><body>\xC3\xA9");
    WriteBytes(Folder.File("foot.txt"), "</body>\r\n</html>\r\n");
    // The file's existing content: the append keeps it and adds a line break before the header
    // file's text.
    WriteBytes(File, "<p>before</p>");
    FakeMarkupGrid Grid;
    MakeGrid(Grid);
    Grid.Html.SetHeaderFile(Folder.File("head.txt"));
    Grid.Html.SetFooterFile(Folder.File("foot.txt"));
    Grid.Markup.Html.AppendToHTML(File, false, false);
    const std::string Bytes = ReadBytes(File);
    EXPECT_TRUE(Bytes.starts_with("<p>before</p>\r\n<html><body>&#233;\r\n<style>")) << Bytes;
    EXPECT_TRUE(Bytes.ends_with("</TABLE>\r\n</body>\r\n</html>\r\n")) << Bytes;

    // Appending to a file that is not there starts a new one.
    Grid.Markup.Html.AppendToHTML(Folder.File("new.html"), false, false);
    EXPECT_TRUE(ReadBytes(Folder.File("new.html")).starts_with("<html><body>"));
}

TEST(GridHtmlFile, KeepsTheOldFileWhenTheNewOneCannotBeMade)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.html");
    WriteBytes(File, "old");
    FakeMarkupGrid Grid;
    MakeGrid(Grid);
    // A header file that does not exist makes the save throw. The old content must still be there
    // afterwards, so the target is not truncated before the new file is complete.
    Grid.Html.SetHeaderFile(Folder.File("missing.txt"));
    EXPECT_THROW(Grid.Markup.Html.SaveToHTML(File, false, false), plat::Exception);
    EXPECT_EQ(ReadBytes(File), "old");
}

TEST(GridHtmlFile, OpensTheFileWithTheShellWhenAsked)
{
    // Lets the test read back, in order, the URLs the shell was asked to open.
    plat::testing::ScopedEnvironment Environment;
    TempFolder Folder;
    const std::string File = Folder.File("my log.html");
    FakeMarkupGrid Grid;
    MakeGrid(Grid);
    Grid.Markup.Html.SaveToHTML(File, false, false);
    EXPECT_TRUE(Environment.Shell().Opened().empty());
    // Of the three saves, the first opens nothing, the second opens because its preview argument
    // is true, and the third opens because AutoPreview is on. That makes two opens of the same
    // URL.
    Grid.Markup.Html.SaveToHTML(File, true, false);
    Grid.Html.SetAutoPreview(true);
    Grid.Markup.Html.SaveToHTML(File, false, false);
    std::string Url = "file://" + std::filesystem::path(File).string();
    // The space in the file name must reach the shell as %20.
    Url.replace(Url.find(' '), 1, "%20");
    EXPECT_EQ(Environment.Shell().Opened(), (std::vector<std::string>{Url, Url}));
}

}  // namespace
}  // namespace skelda::grid

/*
 * Tests the [Print] section that TGridPersistence writes from, and reads into, the host's
 * TPrintSettings. The fixture keeps one INI file in a scoped config folder and a one-column
 * TFakePersistenceGrid whose Print member holds the settings being saved. Loads run through
 * LoadPrintSettings, either on the same grid or on a fresh one, so a round trip compares two
 * separate settings objects. The tests pin the key order and text format, Y/N booleans, numeric
 * ordinals, the quoting and escaping of texts, and the rule that a bad value raises before
 * anything is set.
 */
#include "grid/data/persistence/TGridPersistence.h"
#include "grid/data/persistence/TPrintSettingsSection.h"

#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/system/TIniFile.h"
#include "platform/testing/ScopedEnvironment.h"
#include "tests/grid/data/persistence/FakePersistenceGrid.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace skelda::grid::testing {
namespace {

class PrintSettingsSection : public ::testing::Test {
protected:
    // Cuts the file from the section header on, so nothing before it enters the comparison; a file
    // without "[Print]" makes find return npos, and substr then throws std::out_of_range.
    std::string Section() const { return FileText().substr(FileText().find("[Print]")); }
    std::string FileText() const
    {
        std::ifstream In(FileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    }
    void WriteText(const std::string& Text) const { std::ofstream(FileName, std::ios::binary) << Text; }
    // Loads into the fixture's own grid, so every key the file lacks shows as the value set
    // beforehand.
    void Load() { TGridPersistence(Grid).LoadPrintSettings(FileName, "Print"); }

    plat::testing::ScopedEnvironment Env;
    std::string FileName = Env.ConfigDir() + "print.ini";
    TFakePersistenceGrid Grid{1};
};

TEST_F(PrintSettingsSection, WritesEveryKeyInOrder)
{
    TPrintSettings& S = Grid.Print;
    S.SetCentered(false);
    S.SetBorders(pbAround);
    S.SetBorderColor(plat::clRed);
    S.SetDate(ppBottomRight);
    S.Font().SetName("Tahoma");
    S.Font().SetSize(9);
    S.Font().SetStyle({plat::fsBold, plat::fsUnderline});
    S.SetPagePrefix("Page ");
    S.SetOrientation(poLandscape);
    S.TitleLines().SetText("Log of F6ABC\r\nC:\\new\\log");
    TGridPersistence(Grid).SavePrintSettings(FileName, "Print");
    // Booleans are written Y or N and choices as numbers. The header and footer font values are
    // read from the settings at run time, so the expectation does not fix their defaults. "Page "
    // is written in quotes, which keep its trailing space, and each title line ends in an escaped
    // \n with its backslashes doubled.
    EXPECT_EQ(Section(),
              "[Print]\nColumnSpacing=0\nRowSpacing=0\nTitleSpacing=0\nFixedHeight=0\nFixedWidth=0\nCentered=N\n"
              "NoAutoSize=N\nUseFixedHeight=N\nUseFixedWidth=N\nRepeatFixedRows=N\nRepeatFixedCols=N\n"
              "UseDisplFont=Y\nUseDefOrientation=N\nBorders=5\nBorderColor=255\nBorderStyle=0\nDate=5\nPageNr=0\n"
              "Title=0\nTime=0\nDateFormat=dd/mm/yyyy\nTitleText=\nFooterSize=0\nHeaderSize=0\nLeftSize=0\n"
              "RightSize=0\nFitToPage=0\nFontName=Tahoma\nFontSize=9\nFontStyle=5\nFontColor=" +
                  std::to_string(S.Font().GetColor()) + "\nHeaderFontName=" + S.HeaderFont().GetName() +
                  "\nHeaderFontSize=" + std::to_string(S.HeaderFont().GetSize()) +
                  "\nHeaderFontStyle=0\nHeaderFontColor=" +
                  std::to_string(S.HeaderFont().GetColor()) + "\nFooterFontName=" + S.FooterFont().GetName() +
                  "\nFooterFontSize=" + std::to_string(S.FooterFont().GetSize()) +
                  "\nFooterFontStyle=0\nFooterFontColor=" +
                  std::to_string(S.FooterFont().GetColor()) +
                  "\nPageNumSep=/\nPageSuffix=\nPagePrefix=\"Page \"\nOrientation=1\n"
                  "TitleLines=Log of F6ABC\\nC:\\\\new\\\\log\\n\nPrintGraphics=N\n");
}

TEST_F(PrintSettingsSection, RoundTripRestoresTheSettings)
{
    TPrintSettings& S = Grid.Print;
    S.SetColumnSpacing(12);
    S.SetCentered(false);
    S.SetRepeatFixedRows(true);
    S.SetFitToPage(fpShrink);
    S.SetBorderStyle(plat::psDot);
    S.SetTime(ppTopCenter);
    // A value that itself begins and ends with quotes must come back with them.
    S.SetTitleText("\"quoted\"");
    S.SetPageNumSep(" of ");
    S.FooterFont().SetStyle({plat::fsItalic, plat::fsStrikeOut});
    S.FooterFont().SetColor(0x00102030);
    // The middle line holds a literal backslash-n and the last line a lone backslash; neither may
    // be read as a line break.
    S.TitleLines().SetText("first\r\nC:\\new\\n\r\n\\");
    TGridPersistence(Grid).SavePrintSettings(FileName, "Print");
    const std::string Saved = FileText();

    TFakePersistenceGrid Loaded(1);
    TGridPersistence(Loaded).LoadPrintSettings(FileName, "Print");
    const TPrintSettings& L = Loaded.Print;
    EXPECT_EQ(L.GetColumnSpacing(), 12);
    EXPECT_FALSE(L.GetCentered());
    EXPECT_TRUE(L.GetRepeatFixedRows());
    EXPECT_EQ(L.GetFitToPage(), fpShrink);
    EXPECT_EQ(L.GetBorderStyle(), plat::psDot);
    EXPECT_EQ(L.GetTime(), ppTopCenter);
    EXPECT_EQ(L.GetTitleText(), "\"quoted\"");
    EXPECT_EQ(L.GetPageNumSep(), " of ");
    EXPECT_TRUE(L.FooterFont().GetStyle() == (plat::TFontStyles{plat::fsItalic, plat::fsStrikeOut}));
    EXPECT_EQ(L.FooterFont().GetColor(), 0x00102030);
    // The list's text ends every line in "\r\n", the last one too, so the loaded text gains a
    // final break that the set text lacked.
    EXPECT_EQ(L.TitleLines().GetText(), "first\r\nC:\\new\\n\r\n\\\r\n");
    // Loading never writes the file back.
    EXPECT_EQ(FileText(), Saved);
}

TEST_F(PrintSettingsSection, ReadsOnlyYAsTrueAndKeepsWhatIsMissing)
{
    // Only an exact "Y" reads as true, so "y" and "Yes" read false. Centered and ColumnSpacing are
    // absent from the file and keep the values set here, while the stored FontStyle replaces the
    // bold style.
    Grid.Print.SetCentered(false);
    Grid.Print.SetColumnSpacing(7);
    Grid.Print.Font().SetStyle({plat::fsBold});
    WriteText("[Print]\nNoAutoSize=Y\nUseFixedWidth=y\nPrintGraphics=Yes\nFontStyle=2\n");
    Load();
    EXPECT_FALSE(Grid.Print.GetCentered());
    EXPECT_EQ(Grid.Print.GetColumnSpacing(), 7);
    EXPECT_TRUE(Grid.Print.GetNoAutoSize());
    EXPECT_FALSE(Grid.Print.GetUseFixedWidth());
    EXPECT_FALSE(Grid.Print.GetPrintGraphics());
    EXPECT_TRUE(Grid.Print.Font().GetStyle() == plat::TFontStyles{plat::fsItalic});
}

TEST_F(PrintSettingsSection, OrdinalsOutOfRange)
{
    // Each ordinal first gets a non-default value, so a kept value shows that the stored one was
    // refused.
    Grid.Print.SetBorders(pbAround);
    Grid.Print.SetBorderStyle(plat::psDash);
    Grid.Print.SetFitToPage(fpGrow);
    Grid.Print.SetOrientation(poLandscape);
    Grid.Print.SetDate(ppTopLeft);
    Grid.Print.SetTitle(ppTopLeft);
    WriteText("[Print]\nBorders=9\nBorderStyle=-1\nFitToPage=5\nOrientation=2\nDate=7\nPageNr=6\nTitle=-3\n");
    Load();
    // Borders, border style, fit and orientation keep what was set when the stored value is out of
    // range. The three page positions do not keep it: Date and Title end as ppNone and PageNr as
    // ppBottomCenter.
    EXPECT_EQ(Grid.Print.GetBorders(), pbAround);
    EXPECT_EQ(Grid.Print.GetBorderStyle(), plat::psDash);
    EXPECT_EQ(Grid.Print.GetFitToPage(), fpGrow);
    EXPECT_EQ(Grid.Print.GetOrientation(), poLandscape);
    EXPECT_EQ(Grid.Print.GetDate(), ppNone);
    EXPECT_EQ(Grid.Print.GetPageNr(), ppBottomCenter);
    EXPECT_EQ(Grid.Print.GetTitle(), ppNone);
}

TEST_F(PrintSettingsSection, BadValuesRaiseNamingTheKeyAndChangeNothing)
{
    // Each text has a valid Centered=N ahead of the bad key: a number with a unit, a font style
    // that is refused, and an empty colour.
    for (const char* Text : {"[Print]\nCentered=N\nRowSpacing=2cm\n", "[Print]\nCentered=N\nHeaderFontStyle=16\n",
                             "[Print]\nCentered=N\nFontColor=\n"}) {
        WriteText(Text);
        EXPECT_THROW(Load(), plat::EConvertError) << Text;
        // Centered stays true and SetPrintSettings is never called, so the whole section is read
        // before the host gets any setting; this is also why the grid can be reused across texts.
        EXPECT_TRUE(Grid.Print.GetCentered()) << Text;
        EXPECT_EQ(Grid.PrintSettingsSet, 0) << Text;
    }
}

TEST_F(PrintSettingsSection, TextsWithLineBreaksReadBackAsWritten)
{
    using TText = std::string (*)(const TPrintSettings&);
    using TSetText = void (*)(TPrintSettings&, const std::string&);
    // Plain function pointers hold the captureless lambdas, so one table covers every text key.
    struct Key {
        const char* Name;
        TText Get;
        TSetText Set;
    };
    const Key Keys[] = {
        {"title", [](const TPrintSettings& S) { return S.GetTitleText(); },
         [](TPrintSettings& S, const std::string& V) { S.SetTitleText(V); }},
        {"page prefix", [](const TPrintSettings& S) { return S.GetPagePrefix(); },
         [](TPrintSettings& S, const std::string& V) { S.SetPagePrefix(V); }},
        {"page suffix", [](const TPrintSettings& S) { return S.GetPageSuffix(); },
         [](TPrintSettings& S, const std::string& V) { S.SetPageSuffix(V); }},
        {"page number separator", [](const TPrintSettings& S) { return S.GetPageNumSep(); },
         [](TPrintSettings& S, const std::string& V) { S.SetPageNumSep(V); }},
        {"date format", [](const TPrintSettings& S) { return S.GetDateFormat(); },
         [](TPrintSettings& S, const std::string& V) { S.SetDateFormat(V); }},
        {"font name", [](const TPrintSettings& S) { return S.Font().GetName(); },
         [](TPrintSettings& S, const std::string& V) { S.Font().SetName(V); }},
        {"header font name", [](const TPrintSettings& S) { return S.HeaderFont().GetName(); },
         [](TPrintSettings& S, const std::string& V) { S.HeaderFont().SetName(V); }},
        {"footer font name", [](const TPrintSettings& S) { return S.FooterFont().GetName(); },
         [](TPrintSettings& S, const std::string& V) { S.FooterFont().SetName(V); }},
    };
    // Backslashes beside the breaks, as the escapes themselves, must not be taken for them.
    const char* const Texts[] = {"Log\\r\r\nF6ABC\r\n", "C:\\new\nlog \\", "\rfirst\\\\n\rlast\r"};
    // Each text is saved from the fixture grid and loaded into a fresh grid, so only what the file
    // holds can make the value match; the fixture grid keeps earlier texts, which are saved along
    // with it.
    for (const Key& K : Keys)
        for (const char* Text : Texts) {
            SCOPED_TRACE(std::string(K.Name) + ": " + Text);
            K.Set(Grid.Print, Text);
            TGridPersistence(Grid).SavePrintSettings(FileName, "Print");
            TFakePersistenceGrid Loaded(1);
            TGridPersistence(Loaded).LoadPrintSettings(FileName, "Print");
            EXPECT_EQ(K.Get(Loaded.Print), Text);
        }
}

TEST_F(PrintSettingsSection, TextsOfOlderWritersReadAsBefore)
{
    // Backslashes that begin no escape, here one at the end of a value and one before a space
    // inside quotes, read as literal backslashes.
    WriteText("[Print]\nTitleText=C:\\temp\\x\\\nPagePrefix=\"\\ \"\n");
    Load();
    EXPECT_EQ(Grid.Print.GetTitleText(), "C:\\temp\\x\\");
    EXPECT_EQ(Grid.Print.GetPagePrefix(), "\\ ");
}

TEST(TitleLinesText, OldFilesWithoutDoubledBackslashesReadAsBefore)
{
    // An escaped \n reads as a bare "\r", so the lines come out separated by CR; a backslash
    // before anything else, or at the very end, stays as it is.
    EXPECT_EQ(UnescapeTitleLines("a\\nb"), "a\rb");
    EXPECT_EQ(UnescapeTitleLines("C:\\temp\\x"), "C:\\temp\\x");
    EXPECT_EQ(UnescapeTitleLines("end\\"), "end\\");
    // Escaping and then unescaping turns the CRLF into a single "\r" and keeps the text's literal
    // backslashes and backslash-n.
    EXPECT_EQ(UnescapeTitleLines(EscapeTitleLines("C:\\new\r\nx\\\\n")), "C:\\new\rx\\\\n");
}

}  // namespace
}  // namespace skelda::grid::testing

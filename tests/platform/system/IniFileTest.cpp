/*
 * Tests TIniFile, which keeps sections and keys in memory and writes them only on UpdateFile. The
 * tests cover lookups that ignore case but keep the first spelling, lines it does not understand
 * kept in place, repeated sections and keys, and the defaults of ReadInteger and ReadBool. They
 * also cover writes refused with EIniFileException, a failed save raising EFCreateError and
 * leaving the old file, a save through a symbolic link, and an unreadable path raising
 * EFOpenError. Each test gets a fresh folder from mkdtemp, removed in TearDown. Put and Text write
 * and read raw bytes.
 */
#include "platform/system/TIniFile.h"

#include "platform/core/TStringList.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace plat {
namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters inside the buffer it is given, so the pattern is a
        // writable string passed through data().
        std::string pattern = (fs::temp_directory_path() / "skelda-ini-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = (folder_ / "settings.ini").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Put(const std::string& text, const std::string& name = "") const
    {
        // Binary mode keeps line endings exactly as given; trunc replaces any earlier content.
        std::ofstream(name.empty() ? file_ : name, std::ios::binary | std::ios::trunc) << text;
    }
    std::string Text(const std::string& name = "") const
    {
        std::ifstream in(name.empty() ? file_ : name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::vector<std::string> Lines(const TStrings& strings)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < strings.Count(); ++i)
            lines.push_back(strings.GetStrings(i));
        return lines;
    }

    fs::path folder_;
    std::string file_;
};

TEST_F(IniFileTest, ValuesWrittenAndSavedReadBackInTheNextObject)
{
    {
        TIniFile ini(file_);
        ini.WriteString("Print", "TitleText", "Band plan \\n 40 m");
        ini.WriteInteger("Print", "FontSize", -12);
        ini.WriteBool("Print", "Centered", false);
        ini.WriteString("Columns", "Col0", "64");
        ini.WriteString("Print", "FontSize", "10");
        ini.UpdateFile();
    }
    // Writing FontSize again keeps its first position in the section, and the string "10" replaces
    // the integer. Sections are stored in the order first written, and the backslash-n stays two
    // literal characters.
    EXPECT_EQ(Text(), "[Print]\nTitleText=Band plan \\n 40 m\nFontSize=10\nCentered=0\n[Columns]\nCol0=64\n");

    TIniFile ini(file_);
    EXPECT_EQ(ini.ReadString("Print", "TitleText", ""), "Band plan \\n 40 m");
    EXPECT_EQ(ini.ReadInteger("Print", "FontSize", 0), 10);
    EXPECT_FALSE(ini.ReadBool("Print", "Centered", true));
    EXPECT_TRUE(ini.SectionExists("Columns"));
    EXPECT_TRUE(ini.ValueExists("Columns", "Col0"));
    EXPECT_FALSE(ini.ValueExists("Columns", "Col1"));
    TStringList strings;
    ini.ReadSections(strings);
    EXPECT_EQ(Lines(strings), (std::vector<std::string>{"Print", "Columns"}));
    ini.ReadSection("Print", strings);
    EXPECT_EQ(Lines(strings), (std::vector<std::string>{"TitleText", "FontSize", "Centered"}));
    ini.ReadSectionValues("Print", strings);
    EXPECT_EQ(Lines(strings), (std::vector<std::string>{"TitleText=Band plan \\n 40 m", "FontSize=10", "Centered=0"}));
    // The list still held three keys; a missing section leaves it empty.
    ini.ReadSection("Missing", strings);
    EXPECT_EQ(strings.Count(), 0);
}

TEST_F(IniFileTest, SectionsAndKeysAreFoundWithoutCaseAndKeepTheirSpelling)
{
    Put("[Print]\nColumnSpacing=30\n");
    TIniFile ini(file_);
    EXPECT_EQ(ini.ReadInteger("PRINT", "columnspacing", 0), 30);
    EXPECT_TRUE(ini.SectionExists("print"));
    // Later writes in other spellings reach the same entries, and the file keeps the spelling
    // first seen: "[Print]", "ColumnSpacing" and "RowSpacing".
    ini.WriteInteger("pRINT", "COLUMNSPACING", 40);
    ini.WriteInteger("print", "RowSpacing", 5);
    ini.WriteInteger("PRINT", "ROWSPACING", 6);
    ini.UpdateFile();
    EXPECT_EQ(Text(), "[Print]\nColumnSpacing=40\nRowSpacing=6\n");
}

TEST_F(IniFileTest, LinesItDoesNotReadComeBackInPlace)
{
    // A hand-made file with CR LF line ends, comments, a key before any section, blanks around a
    // key and a value, a line without "=", a key-less line, and a last line without a line end.
    Put("\xEF\xBB\xBF; made by hand\r\nstray=text before any section\r\n"
        "[Print]  ; the printer's\r\n  Title  =  \"Noon\"  \r\n; keep me\r\nno equals sign\r\n=empty key\r\n\r\n"
        "; about Other\r\n[Other]\r\nA=1\r\nB=2");
    TIniFile ini(file_);
    // Blanks around the key and the value are dropped on reading, but the quotes stay part of the
    // value.
    EXPECT_EQ(ini.ReadString("Print", "Title", ""), "\"Noon\"");
    EXPECT_FALSE(ini.ValueExists("Print", "no equals sign"));
    EXPECT_FALSE(ini.ValueExists("Print", ""));
    ini.WriteString("Print", "Date", "1");
    ini.WriteString("Other", "A", "one");
    ini.DeleteKey("Other", "B");
    ini.WriteString("New", "X", "y");
    ini.UpdateFile();
    // The new key follows the section's last readable key, ahead of the comment and unreadable
    // lines. Lines not written to come back byte for byte, B's line goes, and the new section is
    // added at the end. The added lines take the file's CR LF ending, and the last line gets one
    // too.
    EXPECT_EQ(Text(), "\xEF\xBB\xBF; made by hand\r\nstray=text before any section\r\n"
                      "[Print]  ; the printer's\r\n  Title  =  \"Noon\"  \r\nDate=1\r\n; keep me\r\nno equals sign\r\n"
                      "=empty key\r\n\r\n; about Other\r\n[Other]\r\nA=one\r\n[New]\r\nX=y\r\n");
}

TEST_F(IniFileTest, RepeatedSectionsAndKeysGiveTheFirstAndAreDeletedWhole)
{
    // "[a]" repeats "[A]" when case is ignored, so reads see only the first block: "k" gives 1 and
    // "only" is not found.
    Put("[A]\nk=1\nk=2\n[B]\nm=1\n[a]\nk=3\nonly=here\n");
    TIniFile ini(file_);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
    EXPECT_FALSE(ini.ValueExists("A", "only"));
    TStringList strings;
    ini.ReadSections(strings);
    EXPECT_EQ(Lines(strings), (std::vector<std::string>{"A", "B"}));
    // DeleteKey removes every "k" line of the section, which the reread after saving confirms.
    ini.DeleteKey("A", "K");
    EXPECT_FALSE(ini.ValueExists("A", "k"));
    ini.UpdateFile();
    EXPECT_FALSE(TIniFile(file_).ValueExists("A", "k"));
    // Erasing the section removes both blocks, "[A]" and "[a]", with all their lines.
    ini.EraseSection("a");
    ini.UpdateFile();
    EXPECT_EQ(Text(), "[B]\nm=1\n");
}

TEST_F(IniFileTest, ReadsGiveTheDefaultsOfTheRegistryStore)
{
    // Integers are read with blanks around them allowed; text, trailing letters, an empty value
    // and 4294967296, which does not fit an int, give the default. ReadBool gives false for 0,
    // true for any other number, and the default for anything that is not a number.
    Put("[S]\nnum= 42 \nneg=-7\nzero=0\ntwo=2\nword=yes\nmixed=12x\nempty=\nbig=4294967296\n");
    TIniFile ini(file_);
    struct Case {
        const char* Ident;
        int Integer;
        bool BoolFromTrue;
        bool BoolFromFalse;
    };
    for (const Case& c : {Case{"num", 42, true, true}, Case{"neg", -7, true, true}, Case{"zero", 0, false, false},
                          Case{"two", 2, true, true}, Case{"word", -1, true, false}, Case{"mixed", -1, true, false},
                          Case{"empty", -1, true, false}, Case{"big", -1, true, false},
                          Case{"missing", -1, true, false}}) {
        SCOPED_TRACE(c.Ident);
        EXPECT_EQ(ini.ReadInteger("S", c.Ident, -1), c.Integer);
        EXPECT_EQ(ini.ReadBool("S", c.Ident, true), c.BoolFromTrue);
        EXPECT_EQ(ini.ReadBool("S", c.Ident, false), c.BoolFromFalse);
    }
    // An empty value is a value: ReadString returns "" rather than the default, which it gives
    // only for a missing entry.
    EXPECT_EQ(ini.ReadString("S", "empty", "dflt"), "");
    EXPECT_EQ(ini.ReadString("T", "num", "dflt"), "dflt");
}

TEST_F(IniFileTest, NothingIsWrittenWithoutUpdateFile)
{
    Put("[S]\nk=1\n");
    {
        TIniFile ini(file_);
        ini.WriteString("S", "k", "2");
        ini.EraseSection("S");
    }
    // Destroying the object without UpdateFile leaves the file as it was, despite the write and
    // the erase.
    EXPECT_EQ(Text(), "[S]\nk=1\n");
    const std::string missing = (folder_ / "missing.ini").string();
    TIniFile(missing).WriteString("S", "k", "1");
    // Writing without saving does not create a missing file.
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(IniFileTest, WritesThatWouldNotReadBackRaiseAndChangeNothing)
{
    TIniFile ini(file_);
    struct Case {
        const char* Section;
        const char* Ident;
        const char* Value;
    };
    // The section must not contain a line break or "]", and the key must not be empty or blank,
    // contain "=" or a CR, or start with ";" or "[". The value must not contain a CR or LF.
    for (const Case& c : {Case{"A\nB", "k", "v"}, Case{"A]", "k", "v"}, Case{"S", "", "v"}, Case{"S", "  ", "v"},
                          Case{"S", "a=b", "v"}, Case{"S", ";k", "v"}, Case{"S", "[k", "v"}, Case{"S", "k\rx", "v"},
                          Case{"S", "k", "line\nbreak"}, Case{"S", "k", "cr\rhere"}}) {
        SCOPED_TRACE(std::string(c.Section) + "|" + c.Ident + "|" + c.Value);
        EXPECT_THROW(ini.WriteString(c.Section, c.Ident, c.Value), EIniFileException);
    }
    TStringList sections;
    ini.ReadSections(sections);
    // None of the refused writes left a section behind.
    EXPECT_EQ(sections.Count(), 0);

    // Blanks at the ends do not survive the file, so they are not kept in memory either.
    ini.WriteString(" S ", " Prefix ", " Page ");
    EXPECT_EQ(ini.ReadString("S", "Prefix", ""), "Page");
    ini.UpdateFile();
    EXPECT_EQ(Text(), "[S]\nPrefix=Page\n");
}

TEST_F(IniFileTest, AFailedSaveRaisesAndLeavesTheOldFile)
{
    // Too long a name for the temporary file beside it, on any file system and for any user.
    const std::string name = (folder_ / std::string(250, 'n')).string();
    // The 250-character name is the file itself; saving it fails as the existing comment
    // describes.
    Put("[S]\nk=old\n", name);
    TIniFile ini(name);
    ini.WriteString("S", "k", "new");
    try {
        ini.UpdateFile();
        FAIL() << "no error";
    } catch (const EFCreateError& error) {
        // rfind from position 0 returning 0 checks that the message starts with the given text.
        EXPECT_EQ(error.Message().rfind("Cannot create file \"" + name + "\". ", 0), 0u) << error.Message();
        EXPECT_NE(error.Message().find("File name too long"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(Text(name), "[S]\nk=old\n");
    // One entry left in the folder means the failed save left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(IniFileTest, ASaveKeepsTheFilesAccessAndLinks)
{
    const std::string real = (folder_ / "real.ini").string();
    Put("[S]\nk=1\n", real);
    ::chmod(real.c_str(), 0644);
    // The ini path is a symbolic link to real.ini, which has mode 0644.
    fs::create_symlink(real, file_);
    TIniFile ini(file_);
    ini.WriteString("S", "k", "2");
    // The save writes through to the link's target, keeps the link itself and keeps the target's
    // permissions.
    ini.UpdateFile();
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Text(real), "[S]\nk=2\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0644));
}

TEST_F(IniFileTest, ADamagedFileReadsAsFarAsItsLinesGo)
{
    // The explicit length of 50 keeps the zero byte and what follows it; the string would
    // otherwise end at that byte. The unclosed "[A" and "[D" open no section, "[]" opens a section
    // with an empty name, "[C]]]" is section C, and a value may hold brackets.
    Put(std::string("[A\n[]\nk=empty section\n[B]\n\xFF\xFE=\x01\x00v\n=x\n[C]]]\nx=[y]\n[D", 50));
    TIniFile ini(file_);
    EXPECT_EQ(ini.ReadString("", "k", ""), "empty section");
    // A key made of arbitrary bytes reads back, with the value after the zero byte.
    EXPECT_EQ(ini.ReadString("B", "\xFF\xFE", ""), "v");
    EXPECT_EQ(ini.ReadString("C", "x", ""), "[y]");
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_FALSE(ini.SectionExists("D"));
    ini.UpdateFile();
    // With nothing changed, the save writes every line back unchanged and adds a line end after
    // the last one: 51 bytes.
    EXPECT_EQ(Text(), std::string("[A\n[]\nk=empty section\n[B]\n\xFF\xFE=\x01\x00v\n=x\n[C]]]\nx=[y]\n[D\n", 51));
}

TEST_F(IniFileTest, AFileThatCannotBeReadRaises)
{
    fs::create_directory(file_);
    // The braces make a temporary; with parentheses the statement would declare a variable named
    // file_.
    EXPECT_THROW(TIniFile{file_}, EFOpenError);
}

}  // namespace
}  // namespace plat

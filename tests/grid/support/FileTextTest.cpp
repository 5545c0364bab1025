/*
 * TFileText, which reads a file's text in place, is checked against ReadFileText, which reads it
 * through a stream, so the two readers give the same text. The cases cover byte-order marks,
 * unmarked files under both TUnmarkedText modes, and files whose end falls one byte short of, on,
 * or one byte past 4096 bytes. Each case's expected text is written as UTF-8, and each is compared
 * both with that fixed text and with the stream read. A missing file must raise EFOpenError with
 * the message the stream read gives.
 */
#include "grid/support/TextFileBytes.h"
#include "platform/core/Exception.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid {
namespace {

// A file's text read in place gives exactly what reading it through its stream gives: the
// byte-order marks, the code page of a file without one, and an end that falls inside, on or just
// past a page.
TEST(FileTextTest, GivesTheTextTheStreamReadGives)
{
    TempFolder Folder;
    // One page of 4096 bytes; the page cases cut the file at this length less one, at it and one
    // past it, and one puts a non-ASCII byte past it.
    const std::string Page(4096, 'p');
    const struct {
        const char* Name;
        std::string Bytes;
        TUnmarkedText Unmarked;
        std::string Text;
    } Cases[] = {
        {"empty", "", TUnmarkedText::Utf8WhenValid, ""},
        {"one byte", "a", TUnmarkedText::Ansi, "a"},
        {"ASCII", "a,b\r\nc,d\n", TUnmarkedText::Utf8WhenValid, "a,b\r\nc,d\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF" "a\xC3\xA9", TUnmarkedText::Ansi, "a\xC3\xA9"},
        {"UTF-8 mark only", "\xEF\xBB\xBF", TUnmarkedText::Ansi, ""},
        {"UTF-16 LE", std::string("\xFF\xFE" "a\0\xE9\0", 6), TUnmarkedText::Ansi, "a\xC3\xA9"},
        {"UTF-16 BE", std::string("\xFE\xFF\0a\0\xE9", 6), TUnmarkedText::Ansi, "a\xC3\xA9"},
        {"ANSI", "caf\xE9", TUnmarkedText::Utf8WhenValid, "caf\xC3\xA9"},
        {"ANSI euro", "\x80", TUnmarkedText::Ansi, "\xE2\x82\xAC"},
        {"UTF-8 unmarked", "caf\xC3\xA9", TUnmarkedText::Utf8WhenValid, "caf\xC3\xA9"},
        {"UTF-8 unmarked as ANSI", "caf\xC3\xA9", TUnmarkedText::Ansi, "caf\xC3\x83\xC2\xA9"},
        {"a page less one", Page.substr(1), TUnmarkedText::Ansi, Page.substr(1)},
        {"a page", Page, TUnmarkedText::Ansi, Page},
        {"a page and one", Page + "z", TUnmarkedText::Ansi, Page + "z"},
        {"ANSI past a page", Page + "\xE9", TUnmarkedText::Ansi, Page + "\xC3\xA9"},
    };
    for (const auto& Case : Cases) {
        // Every case rewrites the same file, so each read sees only that case's bytes.
        const std::string File = Folder.File("text.csv");
        WriteBytes(File, Case.Bytes);
        const TFileText Text(File, Case.Unmarked);
        EXPECT_EQ(Text.Text(), Case.Text) << Case.Name;
        // Checking against the stream read as well as the fixed text keeps the two readers in
        // step.
        EXPECT_EQ(Text.Text(), ReadFileText(File, Case.Unmarked)) << Case.Name;
    }
}

TEST(FileTextTest, AMissingFileRaisesAsTheStreamRead)
{
    TempFolder Folder;
    const std::string Missing = Folder.File("missing.csv");
    // The constructor opens the file, so reaching ADD_FAILURE means a missing file was opened; the
    // message must match the stream's exactly, path in quotes and the system's reason included.
    try {
        const TFileText Text(Missing);
        ADD_FAILURE() << "opened";
    } catch (const plat::EFOpenError& E) {
        EXPECT_EQ(E.Message(), "Cannot open file \"" + Missing + "\". No such file or directory");
    }
}

}  // namespace
}  // namespace skelda::grid

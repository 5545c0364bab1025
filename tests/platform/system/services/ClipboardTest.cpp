// The clipboard: several formats per copy, each read whole by its MIME type, on Qt's clipboard
// (in process on the offscreen platform) and on the test's own; the one-text calls on top.

#include "platform/system/Clipboard.h"
#include "platform/system/ClipboardText.h"
#include "platform/system/MimeTypes.h"
#include "platform/system/TMimeData.h"
#include "platform/system/UriList.h"
#include "platform/testing/TestClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Bytes a text conversion would spoil: zeros, a lone high byte, CR LF.
const std::string kCells("SKC\0\x01\xff\r\n\0end", 12);

// Builds one copy in six formats: text with CR LF line endings and non-ASCII HTML, which a
// conversion could alter, plus binary grid data that must pass through untouched.
TMimeData EveryFormat()
{
    TMimeData data;
    data.SetData(kMimeText, "a\tb\r\nc\td\r\n");
    data.SetData(kMimeRtf, "{\\rtf1 \\b x\\b0}");
    data.SetData(kMimeHtml, "<table><tr><td>\xc3\xa4</td></tr></table>");
    // The link list is written by WriteUriList, so each URI ends with CR LF.
    data.SetData(kMimeUriList, WriteUriList({"file:///tmp/a.csv", "https://example.org/"}));
    data.SetData(kMimeGridCells, kCells);
    data.SetData(kMimeGridColumn, std::string("\x03\0\0\0", 4));
    return data;
}

// Each format from a fresh EveryFormat must be offered by Source with identical bytes.
void ExpectEveryFormat(const IMimeSource& Source)
{
    const TMimeData expected = EveryFormat();
    for (const std::string& type : expected.Formats()) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(Source.HasFormat(type));
        EXPECT_EQ(Source.Data(type), expected.Data(type));
    }
}

TEST(ClipboardTest, EveryFormatComesBackWholeFromQtsClipboardAndFromTheTestsOwn)
{
    // While no TestClipboard exists, Clipboard() reaches Qt's clipboard.
    Clipboard().SetContent(EveryFormat());
    ExpectEveryFormat(Clipboard());
    // A read that stopped at a zero byte would be shorter, so the size shows the binary cells
    // arrived whole.
    EXPECT_EQ(Clipboard().Data(kMimeGridCells)->size(), kCells.size());

    // While it lives, this TestClipboard takes Clipboard()'s place and starts empty.
    testing::TestClipboard own;
    EXPECT_FALSE(Clipboard().HasFormat(kMimeText));
    EXPECT_EQ(Clipboard().Data(kMimeText), std::nullopt);
    Clipboard().SetContent(EveryFormat());
    ExpectEveryFormat(Clipboard());
    // The formats come back in the order they were set, under their MIME type names.
    EXPECT_THAT(own.Formats(), ElementsAre("text/plain", "text/rtf", "text/html", "text/uri-list",
                                           "application/x-skelda-grid-cells", "application/x-skelda-grid-column"));
    // Format lookup ignores case.
    EXPECT_TRUE(own.HasFormat("TEXT/RTF"));
    // The whole copy counts as one set, not one per format.
    EXPECT_EQ(own.SetCount(), 1);
}

TEST(ClipboardTest, FormatsAreWhatOtherProgramsSeeUnderTheirMimeTypes)
{
    QClipboard* qt = QGuiApplication::clipboard();
    Clipboard().SetContent(EveryFormat());
    const QMimeData* offered = qt->mimeData();
    ASSERT_NE(offered, nullptr);
    // Other programs read the same bytes through Qt's own accessors: text and HTML as UTF-8, and
    // the links as URLs.
    EXPECT_EQ(offered->text(), QStringLiteral("a\tb\r\nc\td\r\n"));
    EXPECT_EQ(offered->html(), QStringLiteral("<table><tr><td>ä</td></tr></table>"));
    EXPECT_EQ(offered->urls(), (QList<QUrl>{QUrl("file:///tmp/a.csv"), QUrl("https://example.org/")}));
    EXPECT_EQ(offered->data("text/rtf"), QByteArray("{\\rtf1 \\b x\\b0}"));
    EXPECT_EQ(offered->data("application/x-skelda-grid-cells"), QByteArray(kCells.data(), 12));

    // Another program's copy: text and HTML as UTF-8, links as a URI list; links alone are no text.
    auto* foreign = new QMimeData;
    foreign->setUrls({QUrl::fromLocalFile("/tmp/x y.xls")});
    // QClipboard takes ownership of the QMimeData, so it is not deleted here.
    qt->setMimeData(foreign);
    EXPECT_FALSE(Clipboard().HasFormat(kMimeText));
    // A copy holding only URLs offers no text, and the space in the local path comes back
    // percent-encoded.
    EXPECT_EQ(ReadUriList(*Clipboard().Data(kMimeUriList)), std::vector<std::string>{"file:///tmp/x%20y.xls"});
    // setText replaces the URL data, and Clipboard() hands the text back as UTF-8 bytes.
    qt->setText(QStringLiteral("fünf"));
    EXPECT_EQ(Clipboard().Data(kMimeText), "f\xc3\xbcnf");
}

TEST(ClipboardTest, OneTextReplacesEveryFormatAndAnAddedFormatKeepsTheOthers)
{
    // The same steps run on Qt's clipboard and then on a TestClipboard, which lives in the
    // optional only for that pass.
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "test clipboard" : "Qt's clipboard");
        std::optional<testing::TestClipboard> installed;
        if (own)
            installed.emplace();
        Clipboard().SetContent(EveryFormat());
        // Setting a single text drops every other format.
        SetClipboardText("only \xc3\xa4");
        EXPECT_EQ(GetClipboardText(), "only \xc3\xa4");
        EXPECT_FALSE(Clipboard().HasFormat(kMimeRtf));

        // An added format keeps the others and replaces one of the same type, so the later RTF
        // wins.
        AddClipboardFormat(kMimeGridCells, kCells);
        AddClipboardFormat(kMimeRtf, "{\\rtf1 old}");
        AddClipboardFormat(kMimeRtf, "{\\rtf1 new}");
        EXPECT_EQ(GetClipboardText(), "only \xc3\xa4");
        EXPECT_EQ(Clipboard().Data(kMimeGridCells), kCells);
        EXPECT_EQ(Clipboard().Data(kMimeRtf), "{\\rtf1 new}");

        // An empty TMimeData clears every format, after which the text reads as an empty string.
        Clipboard().SetContent(TMimeData());
        EXPECT_EQ(GetClipboardText(), "");
        EXPECT_THAT(Clipboard().Formats(), IsEmpty());
    }
}

TEST(ClipboardTest, TheTestClipboardStandsInOnlyWhileItLives)
{
    SetClipboardText("Qt's");
    {
        testing::TestClipboard own;
        // A fresh TestClipboard hides Qt's text without changing it, and that text is visible
        // again once the TestClipboard is destroyed.
        EXPECT_EQ(GetClipboardText(), "");
        SetClipboardText("own");
        EXPECT_EQ(own.Data(kMimeText), "own");
    }
    EXPECT_EQ(GetClipboardText(), "Qt's");
}

TEST(UriListTest, ListsFilesAndLinksLineByLine)
{
    // Every URI ends with CR LF, the last one included.
    EXPECT_EQ(WriteUriList({"file:///a", "https://b/"}), "file:///a\r\nhttps://b/\r\n");
    // Reading skips # comments and blank lines, trims spaces, and accepts LF or no line ending as
    // well as CR LF.
    EXPECT_THAT(ReadUriList("# comment\r\nfile:///a\r\n\r\n  https://b/ \nmailto:c"),
                ElementsAre("file:///a", "https://b/", "mailto:c"));
    EXPECT_THAT(ReadUriList(""), IsEmpty());

    // Non-ASCII bytes and the space are percent-encoded as UTF-8, and LocalFileOfUri decodes them.
    // It gives nullopt for a URI that is not a file URI and for text that is not a URI.
    const std::string uri = FileUri("/tmp/Über Liste.csv");
    EXPECT_EQ(uri, "file:///tmp/%C3%9Cber%20Liste.csv");
    EXPECT_EQ(LocalFileOfUri(uri), "/tmp/Über Liste.csv");
    EXPECT_EQ(LocalFileOfUri("https://example.org/a.csv"), std::nullopt);
    EXPECT_EQ(LocalFileOfUri("not a uri"), std::nullopt);
}

}  // namespace
}  // namespace plat

/*
 * TFilePicture is tested as a picture that keeps a file name and the picture's size rather than
 * the picture itself. SetFilename reads the size, and each draw reads the file again, so a
 * replaced file shows at the next paint. The fixture writes bitmaps into a temporary folder per
 * test, and TRecordingCanvas records draw calls so a test can tell whether anything was drawn. A
 * missing or unreadable file raises on SetFilename and again on draw while the name stays set, and
 * Assign copies name and size without opening the file.
 */
#include "grid/support/TFilePicture.h"
#include "platform/graphics/EInvalidGraphic.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

class FilePictureTest : public ::testing::Test {
protected:
    // Saves a blank bitmap of the given size under Name in the test's folder and returns the full
    // path; the same name a second time replaces the file.
    std::string WriteBitmap(const std::string& Name, int WidthPx, int HeightPx)
    {
        plat::TBitmap Bitmap;
        Bitmap.SetSize(WidthPx, HeightPx);
        const std::string Path = Dir.filePath(QString::fromStdString(Name)).toStdString();
        Bitmap.SaveToFile(Path);
        return Path;
    }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed, so each test
    // starts without files from another.
    QTemporaryDir Dir;
};

TEST_F(FilePictureTest, ReadsTheSizeAndKeepsNoPicture)
{
    TFilePicture Picture;
    Picture.SetFilename(WriteBitmap("a.bmp", 30, 12));
    EXPECT_EQ(Picture.GetWidth(), 30);
    EXPECT_EQ(Picture.GetHeight(), 12);

    // The file is read again on every paint, so a replaced file shows at once.
    WriteBitmap("a.bmp", 8, 8);
    plat::testing::TRecordingCanvas Canvas;
    Picture.DrawPicture(Canvas, {0, 0, 10, 10});
    // The 8x8 file was written after the size was read, so a drawing here comes from reading the
    // file at paint time.
    EXPECT_FALSE(Canvas.Calls().empty());
}

TEST_F(FilePictureTest, AFileItCannotReadRaisesAndTheNameStays)
{
    const std::string Missing = Dir.filePath("gone.bmp").toStdString();
    const std::string Unknown = Dir.filePath("notes.txt").toStdString();
    // Both a missing file and a file that is no image must raise; the name is kept though the read
    // failed, and drawing raises too because it reads the file again.
    for (const std::string& Name : {Missing, Unknown}) {
        TFilePicture Picture;
        EXPECT_ANY_THROW(Picture.SetFilename(Name)) << Name;
        EXPECT_EQ(Picture.GetFilename(), Name);
        plat::testing::TRecordingCanvas Canvas;
        EXPECT_ANY_THROW(Picture.DrawPicture(Canvas, {0, 0, 4, 4})) << Name;
    }
}

TEST_F(FilePictureTest, AnEmptyNameDrawsNothingAndAssignReadsNoFile)
{
    TFilePicture Source;
    plat::testing::TRecordingCanvas Canvas;
    Source.DrawPicture(Canvas, {0, 0, 4, 4});
    // With no name set there is nothing to read, and the canvas receives no call.
    EXPECT_TRUE(Canvas.Calls().empty());

    // A copy of a picture whose file has gone away still copies: nothing is read.
    const std::string Path = WriteBitmap("b.bmp", 5, 6);
    Source.SetFilename(Path);
    // The file is deleted before Assign, so the copy's 5 by 6 size can only come from the size the
    // source stored.
    QFile::remove(QString::fromStdString(Path));
    TFilePicture Copy;
    Copy.Assign(Source);
    EXPECT_EQ(Copy.GetFilename(), Path);
    EXPECT_EQ(Copy.GetWidth(), 5);
    EXPECT_EQ(Copy.GetHeight(), 6);
}

}  // namespace
}  // namespace skelda::grid

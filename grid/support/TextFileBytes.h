#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace plat {
class TFileContents;
class TStream;
class TReplacingFileStream;
}  // namespace plat

namespace skelda::grid {

// The bytes of the grid's text files (delimited, fixed-width, plain, HTML and XML) and their
// UTF-8 text.

// Utf8 has no byte-order mark, for files that declare their encoding themselves.
enum class TTextFileEncoding { Ansi, Utf8, Utf8WithMark, Utf16WithMark };

// How the bytes of a file without a byte-order mark are taken. Spreadsheets export UTF-8
// without a mark, which Utf8WhenValid reads as such; bytes that are not valid UTF-8 (and files
// whose bytes carry another code page, as OEM text does) stay Windows-1252.
enum class TUnmarkedText { Ansi, Utf8WhenValid };

// Whether Bytes start with a byte-order mark that TextOfFileBytes knows.
bool HasByteOrderMark(std::string_view Bytes);
// The encoding Bytes are written in, so that lines added to a file keep its characters: the
// byte-order mark's (UTF-16 big endian too is taken as Utf16WithMark, which keeps every
// character), else Utf8 for text that Unmarked reads as UTF-8 and is not ASCII, else Ansi.
TTextFileEncoding EncodingOfFileBytes(std::string_view Bytes, TUnmarkedText Unmarked);

// A file's text as UTF-8: a byte-order mark selects UTF-8 (EF BB BF), UTF-16 little endian
// (FF FE) or big endian (FE FF); without one the bytes are read as Unmarked says. Ill-formed
// sequences read as U+FFFD.
std::string TextOfFileBytes(std::string_view Bytes, TUnmarkedText Unmarked = TUnmarkedText::Ansi);
// The rest of a stream from its position, and a whole file, read as TextOfFileBytes. The
// stream's errors propagate (a missing file: the file stream's error).
std::string ReadStreamText(plat::TStream& Stream, TUnmarkedText Unmarked = TUnmarkedText::Ansi);
std::string ReadFileText(const std::string& FileName, TUnmarkedText Unmarked = TUnmarkedText::Ansi);
// A whole file's text as ReadFileText reads it, held for as long as it is read. An ASCII file, as
// most are, is its own text and is read in the bytes read from the file, with no further copy: a
// CSV file of a million rows is some 100 MB. A file cut shorter by another program while it is
// read gives the text it still had. Opening raises what ReadFileText raises.
class TFileText {
public:
    TFileText(const std::string& FileName, TUnmarkedText Unmarked = TUnmarkedText::Ansi);
    ~TFileText();
    std::string_view Text() const { return FText; }

private:
    std::unique_ptr<plat::TFileContents> FFile;
    std::string FConverted;
    std::string_view FText;
};
// A whole file's bytes, as they stand.
std::string ReadTextFileBytes(const std::string& FileName);
// A text file written piece by piece as a new file that takes the place of FileName only on
// Commit; freed without Commit, it leaves the old file as it was. A large file is then never held
// whole a second time in its encoded form. ANSI turns a character Windows-1252 lacks into "?".
// Creating the new file raises the replacing file stream's error.
class TTextFileWriter {
public:
    TTextFileWriter(const std::string& FileName, TTextFileEncoding Encoding);
    ~TTextFileWriter();
    // Utf8Text ends where a character ends.
    void Write(std::string_view Utf8Text);
    void Commit();

private:
    std::unique_ptr<plat::TReplacingFileStream> FFile;
    TTextFileEncoding FEncoding;
};

// The whole bytes of a file holding Utf8Text, its byte-order mark first.
std::string FileBytesOfText(std::string_view Utf8Text, TTextFileEncoding Encoding);
// Writes Text as TTextFileWriter does, in one piece.
void ReplaceFileText(const std::string& FileName, std::string_view Utf8Text, TTextFileEncoding Encoding);

}  // namespace skelda::grid

#pragma once

#include "platform/graphics/TFont.h"

#include <string>
#include <string_view>
#include <vector>

namespace skelda::foundation {

// A piece of text in one style and at one height.
struct TRtfRun {
    std::string Text;
    plat::TFontStyles Style;
    // Raised above the baseline (positive) or lowered below it (negative).
    int OffsetTwips = 0;

    friend bool operator==(const TRtfRun&, const TRtfRun&) = default;
};

// The text of a rich-text cell: lines of runs, the plain text without them.
struct TRtfText {
    std::vector<std::vector<TRtfRun>> Lines;
    // The lines joined by CR LF.
    std::string PlainText() const;

    friend bool operator==(const TRtfText&, const TRtfText&) = default;
};

// Reads the part of rich text that cells show: the characters with their bold, italic and
// underline styles (\b, \i, \ul, \ulnone, \plain, each switched off by a parameter 0) and their
// vertical offsets, line breaks (\par, \line), \tab, the non-breaking space \~ and hyphen \_, the
// escaped characters \{ \} \\ and \'hh (a Windows-1252 byte), Unicode characters and groups,
// which keep their style to themselves.
//
// \uN is a UTF-16 unit, negative ones counting from 65536, so that a character beyond U+FFFF
// comes as two of them; a surrogate without its partner, or a value out of range, reads as
// U+FFFD. Each \uN is followed by its fallback for readers without Unicode, as many characters
// as the last \ucN of the group said (1 without one), which are skipped: a plain character, an
// escape or a control word counts one, and a brace ends the skipping.
//
// Offsets are in twips: \upN raises by N half-points of 10 twips, \dnN lowers (6 without N),
// \super and \sub raise and lower by kScriptOffsetTwips, \nosupersub and \plain go back to
// the baseline. A run holds one style at one offset.
//
// Destinations that hold no cell text (\fonttbl, \colortbl, \stylesheet, \info and every group
// marked \*) are skipped; any other control word or symbol is ignored (a symbol beyond ASCII as
// the whole UTF-8 character). Source line ends are not text; text without braces, backslashes
// and line ends comes out as it stands, and well-formed UTF-8 stays well-formed. One empty line
// at the end (the closing paragraph mark rich edits write) is dropped. Malformed input never
// fails: unbalanced braces and a cut-off escape end quietly with the text read so far.
class TRtfReader {
public:
    // The offset of \super and \sub: as far as the grid's rich-text editor raises and lowers.
    static constexpr int kScriptOffsetTwips = 40;

    static TRtfText Read(std::string_view Rtf);

private:
    struct TGroupState {
        plat::TFontStyles Style;
        int OffsetTwips = 0;
        // Characters of fallback after each \u.
        int FallbackCount = 1;
        bool Skip = false;
    };

    explicit TRtfReader(std::string_view Rtf) : FRtf(Rtf) {}

    TRtfText Parse();
    void ReadPlain();
    void ReadControl();
    void ControlWord(std::string_view Word, bool HasParam, int Param);
    void UnicodeUnit(int Param);
    void SetStyle(plat::TFontStyle Style, bool On);
    void Append(std::string_view Utf8);
    void AppendCodePoint(char32_t CodePoint);
    // A high surrogate still waiting for its partner reads as U+FFFD.
    void FlushSurrogate();
    void NewLine();

    std::string_view FRtf;
    std::size_t FPos = 0;
    TGroupState FState;
    std::vector<TGroupState> FStack;
    // Fallback characters still to skip.
    int FFallbackLeft = 0;
    char16_t FHighSurrogate = 0;
    TRtfText FText;
};

}  // namespace skelda::foundation

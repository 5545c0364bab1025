#pragma once

#include "foundation/text/TRtfReader.h"

#include <string>

namespace skelda::foundation {

// Writes cell text as rich text in the subset TRtfReader reads, so that reading it back gives the
// same text for every TRtfText in the reader's shortest form (no empty runs, no two runs of one
// format side by side) whose offsets are whole half-points (multiples of 10 twips); another
// offset is written as the nearest half-point, halves to even.
//
// The output is 7-bit: a "{\rtf1" header with \uc1, then each line's runs and a \par after
// every line (the closing paragraph mark rich edits write, which the reader drops again). A run
// with a style or an offset is a group of its own (\b, \i, \ul, \upN or \dnN). \ { } are
// escaped, a tab is \tab, and every other character outside printable ASCII (control characters,
// line breaks inside a run, everything beyond ASCII) is \uN with a "?" for readers without
// Unicode, two of them for a character beyond U+FFFF. Ill-formed UTF-8 is written as U+FFFD.
class TRtfWriter {
public:
    static std::string Write(const TRtfText& Text);
};

}  // namespace skelda::foundation

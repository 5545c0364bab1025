#pragma once

#include "platform/core/Exception.h"

#include <cstddef>

namespace skelda::foundation {

// What the delimited and fixed-width readers take at most from one text. A file is outside
// input: without these a line of a million delimiters would become a million grid columns and an
// unclosed quote a cell of the whole file. The caps are well beyond what a grid is used for, so
// that only malformed or hostile input meets them; a reader then stops with EDelimitedTextError
// and its sink has received nothing.
inline constexpr int MaxDelimitedColumns = 16384;
inline constexpr int MaxDelimitedRows = 10'000'000;
// Bytes of UTF-8 in one field as read, before its line breaks are restored.
inline constexpr std::size_t MaxDelimitedFieldBytes = std::size_t{1} << 20;

// A text or a call that the delimited and fixed-width codecs refuse; the message says why.
class EDelimitedTextError : public plat::Exception {
public:
    using plat::Exception::Exception;
};

}  // namespace skelda::foundation

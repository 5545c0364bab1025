#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

// The bytes of the HTML and XML files and their UTF-8 text. A file holds what it declares: a
// character its encoding lacks is written as a numeric character reference ("&#233;"), which
// every reader of HTML and XML turns back into the character.

// Each character at or below MaxCodePoint as one byte (0x7F: 7-bit ASCII, 0xFF: ISO-8859-1),
// any other as a character reference. Ill-formed UTF-8 reads as U+FFFD.
std::string SingleByteWithCharRefs(std::string_view Utf8Text, char32_t MaxCodePoint);

// An encoding an XML file can be written in (letter case and the usual aliases do not matter):
// UTF-8, ISO-8859-1 (Latin-1), Windows-1252, UTF-16 and US-ASCII.
[[nodiscard]] bool IsXmlEncodingName(std::string_view EncodingName);
// Every character of Utf8Text has a form of its own in the encoding. Tag names must: a
// character reference is text, and a name holding one is no name at all.
[[nodiscard]] bool XmlEncodingHolds(std::string_view EncodingName, std::string_view Utf8Text);
// How an XML file is written for the encoding it declares: "UTF-8" as UTF-8, "UTF-16" little
// endian after its byte-order mark, "ISO-8859-1", "windows-1252" and "US-ASCII" one byte per
// character, and a name none of these as 7-bit ASCII, which every ASCII-based encoding reads
// alike; characters beyond the encoding as references.
std::string XmlFileBytes(std::string_view Utf8Text, std::string_view EncodingName);
// An XML file's text as UTF-8, for a parser that then takes it as UTF-8: a byte-order mark, or
// the UTF-16 form of "<?", selects UTF-8 or UTF-16; else the declaration's encoding: ISO-8859-1
// and Windows-1252 by their bytes, anything else as UTF-8 when the bytes are well-formed UTF-8
// and as Windows-1252 otherwise.
std::string TextOfXmlFileBytes(std::string_view Bytes);

}  // namespace skelda::grid

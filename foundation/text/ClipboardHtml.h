#pragma once

#include <string>

namespace skelda::foundation {

// Wraps an HTML fragment in the envelope of the clipboard's "HTML Format": a header of
// "Version:1.0" and the StartHTML, EndHTML, StartFragment and EndFragment offsets, then the
// document around the fragment between its <!--StartFragment--> and <!--EndFragment-->
// comments. The offsets count bytes of the envelope as stored (UTF-8), so they hold for any
// fragment; for an empty one they are 97, 306, 274 and 274. Each offset has eight digits, or as
// many as the largest needs once a fragment passes about 100 MB.
void MakeClipboardHTML(std::string& Text);

}  // namespace skelda::foundation

#pragma once

namespace plat {

// Unicode's simple lower-case mapping, the counterpart of UnicodeUpperCase: one code point for
// one, so a text keeps its length (U+0130, capital I with dot above, becomes i). Code points
// without a mapping, surrogates and values past U+10FFFF are kept. A binary search over about
// 180 ranges; ASCII takes a shortcut.
char32_t UnicodeLowerCase(char32_t CodePoint);

}  // namespace plat

#pragma once

// The owner's events around cells written to and read from files, streams and the clipboard.

#include <functional>
#include <string>

namespace plat {
class TObject;
}  // namespace plat

namespace skelda::grid {

// A cell's text on its way out (OnSaveCell) or in (OnLoadCell); the handler may change it.
using TCellSaveLoadEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, std::string& Value)>;
// A file's progress, 0 .. 100.
using TGridProgressEvent = std::function<void(plat::TObject* Sender, short Progress)>;

}  // namespace skelda::grid

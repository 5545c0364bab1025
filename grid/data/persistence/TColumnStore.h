#pragma once

#include <memory>
#include <optional>
#include <string>

namespace skelda::grid {

class TColumnSize;

// The section of a settings store where ColumnSize keeps the column widths and positions: with
// Location clIniFile the INI file Key, with clRegistry the current user's registry key Key seen
// as an INI file (plat::TRegIniFile: a subkey per section, integers written as decimal text).
class TColumnStore {
public:
    virtual ~TColumnStore() = default;

    // The value's text (a registry integer as decimal text); nothing when there is none.
    virtual std::optional<std::string> Read(const std::string& Ident) = 0;
    virtual void WriteInteger(const std::string& Ident, int Value) = 0;
    virtual void Delete(const std::string& Ident) = 0;
    // Makes the writes lasting: an INI file is written whole, the registry has saved each
    // already. Raises as plat::TIniFile::UpdateFile.
    virtual void Flush() = 0;
};

// The store of Settings, opened to read or to write. Opening to read makes and writes nothing:
// a missing INI file reads as empty, and a missing registry key gives nothing to read (nullptr).
// Raises as plat::TIniFile (a file that exists but cannot be read) and plat::TRegIniFile.
std::unique_ptr<TColumnStore> OpenColumnStoreToRead(const TColumnSize& Settings);
std::unique_ptr<TColumnStore> OpenColumnStoreToWrite(const TColumnSize& Settings);

}  // namespace skelda::grid

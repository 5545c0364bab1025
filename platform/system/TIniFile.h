#pragma once

#include "platform/core/Exception.h"
#include "platform/core/TObject.h"
#include "platform/system/IniText.h"

#include <string>

namespace plat {

class TStrings;

// A name the INI format cannot hold so that it reads back: "Invalid INI section name '<name>'",
// "Invalid INI key name '<name>'", "INI value of '<key>' holds a line break".
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// An INI file held in memory: read once when the object is made, written only by UpdateFile,
// whole and atomically (the old file stays as it was when the write fails). Writes and deletes
// change the copy in memory; the destructor writes nothing, so a reader that only loads
// settings never touches the file. The calls and their defaults are those of TRegIniFile, so
// that settings code can use either store.
//
// Model: TIniText. Every line read comes back in place on UpdateFile; a key line a write changes
// becomes "<key as first spelt>=<value>". Names and values are compared and kept without blanks
// at their ends (every byte up to ' '), as a read of the file gives them, so what a write stores
// is what ReadString gives now and after the file is read again. UTF-8 text, with a byte order
// mark when the file had one.
//
// Cost: reading and UpdateFile take time and memory in proportion to the file; reads and writes
// as TIniText says.
//
// Errors: a missing file reads as an empty one, a damaged one as far as its lines make sense;
// a file that exists but cannot be read raises EFOpenError "Cannot open file \"<name>\".
// <reason>" (so that no later save replaces what could not be read). A write of a name or value
// that would not read back raises EIniFileException and changes nothing: a section name holding
// a line break or "]", a key that is empty, holds a line break or "=", or starts with ";" or "[",
// a value holding a line break. UpdateFile raises EFCreateError "Cannot create file \"<name>\".
// <reason>". A file replaced keeps its permissions, and a link stays a link (the file it leads
// to is replaced); a file made anew is readable and writable by its owner only.
class TIniFile : public TObject {
public:
    explicit TIniFile(const std::string& FileName);

    const std::string& GetFileName() const { return FFileName; }

    std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const;
    // Default for a missing value and for one that is no decimal 32-bit integer.
    int ReadInteger(const std::string& Section, const std::string& Ident, int Default) const;
    // An integer other than 0 is true; Default where ReadInteger would give its default.
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
    // "1" or "0".
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

    bool SectionExists(const std::string& Section) const;
    bool ValueExists(const std::string& Section, const std::string& Ident) const;
    // The keys of Section; empty when it does not exist.
    void ReadSection(const std::string& Section, TStrings& Strings) const;
    // The section names.
    void ReadSections(TStrings& Strings) const;
    // "<key>=<value>" for each key of Section.
    void ReadSectionValues(const std::string& Section, TStrings& Strings) const;
    // Deletes the section with all its lines, comments included.
    void EraseSection(const std::string& Section);
    void DeleteKey(const std::string& Section, const std::string& Ident);

    // Writes the file, also when nothing changed.
    void UpdateFile();

private:
    std::string FFileName;
    TIniText FText;
};

}  // namespace plat

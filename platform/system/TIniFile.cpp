/*
 * Implements TIniFile over a TIniText. The constructor reads the whole file into the model, reads
 * and writes trim their names and pass them on, and UpdateFile formats the model and replaces the
 * file atomically. Writes check names and values before touching the model, so a rejected write
 * leaves it unchanged. A symbolic link is resolved only at UpdateFile, and the file's permission
 * bits are read before the replacement and set again after it.
 */
#include "platform/system/TIniFile.h"

#include "platform/core/TStrings.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Conversions.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace plat {

namespace {

bool HoldsLineBreak(std::string_view S)
{
    return S.find_first_of("\r\n") != std::string_view::npos;
}

std::string ReadWholeFile(const std::string& FileName)
{
    const auto fail = [&](const std::string& reason) {
        // Builds the EFOpenError message from the file name and a reason. It always throws, so
        // each call of fail ends the function.
        throw EFOpenError("Cannot open file \"%s\". %s", {FileName, reason});
    };
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(FileName, ec);
    // A missing file yields empty text, which parses as an INI with no sections. This test comes
    // before the check of ec, so not_found never reaches fail.
    if (status.type() == std::filesystem::file_type::not_found)
        return {};
    if (ec)
        fail(ec.message());
    if (std::filesystem::is_directory(status))
        fail(std::strerror(EISDIR));
    std::ifstream in(FileName, std::ios::binary);
    if (!in)
        fail(std::strerror(errno));
    // Reads every byte in binary mode, so CR LF and a byte order mark reach TIniText unchanged.
    // The extra parentheses keep this a variable definition rather than a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad() flags a read error. Reaching the end of the file sets only eof and fail, which are
    // expected here.
    if (in.bad())
        fail(std::strerror(EIO));
    return text;
}

// A link stays a link: the file it leads to is the one replaced. A link that leads nowhere is
// replaced itself.
std::string ReplacedFile(const std::string& FileName)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(FileName, ec))
        return FileName;
    // canonical resolves the whole chain of links. When it fails, as for a link that leads
    // nowhere, the link's own path is the one replaced.
    const std::filesystem::path target = std::filesystem::canonical(FileName, ec);
    return ec ? FileName : target.string();
}

}  // namespace

TIniFile::TIniFile(const std::string& FileName) : FFileName(FileName), FText(ReadWholeFile(FileName)) {}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const
{
    const std::string* value = FText.Find(Trim(Section), Trim(Ident));
    return value != nullptr ? *value : Default;
}

int TIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int Default) const
{
    const std::string* value = FText.Find(Trim(Section), Trim(Ident));
    return value != nullptr ? StrToIntDef(*value, Default) : Default;
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const
{
    // Default goes in as 1 or 0, so a value that is missing or no integer returns Default itself.
    // For example, "2" gives true, and "x" gives Default.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    const std::string section = Trim(Section);
    const std::string ident = Trim(Ident);
    // The checks run on the trimmed names, the same ones stored, and all of them before
    // FText.Write, so a throw leaves the model unchanged. The messages quote the name as it was
    // passed.
    if (HoldsLineBreak(section) || section.find(']') != std::string::npos)
        throw EIniFileException("Invalid INI section name '%s'", {Section});
    if (ident.empty() || HoldsLineBreak(ident) || ident.find('=') != std::string::npos || ident.starts_with(';')
        || ident.starts_with('['))
        throw EIniFileException("Invalid INI key name '%s'", {Ident});
    if (HoldsLineBreak(Value))
        throw EIniFileException("INI value of '%s' holds a line break", {Ident});
    FText.Write(section, ident, Trim(Value));
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident, int Value)
{
    WriteString(Section, Ident, IntToStr(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? "1" : "0");
}

bool TIniFile::SectionExists(const std::string& Section) const
{
    return FText.SectionExists(Trim(Section));
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Ident) const
{
    return FText.Find(Trim(Section), Trim(Ident)) != nullptr;
}

void TIniFile::ReadSection(const std::string& Section, TStrings& Strings) const
{
    Strings.BeginUpdate();
    Strings.Clear();
    for (const TIniText::TEntry& entry : FText.Entries(Trim(Section)))
        Strings.Add(*entry.Key);
    Strings.EndUpdate();
}

void TIniFile::ReadSections(TStrings& Strings) const
{
    Strings.BeginUpdate();
    Strings.Clear();
    for (const std::string& name : FText.SectionNames())
        Strings.Add(name);
    Strings.EndUpdate();
}

void TIniFile::ReadSectionValues(const std::string& Section, TStrings& Strings) const
{
    Strings.BeginUpdate();
    Strings.Clear();
    for (const TIniText::TEntry& entry : FText.Entries(Trim(Section)))
        Strings.Add(*entry.Key + "=" + *entry.Value);
    Strings.EndUpdate();
}

void TIniFile::EraseSection(const std::string& Section)
{
    FText.EraseSection(Trim(Section));
}

void TIniFile::DeleteKey(const std::string& Section, const std::string& Ident)
{
    FText.DeleteKey(Trim(Section), Trim(Ident));
}

void TIniFile::UpdateFile()
{
    // The link is resolved at each save, so a link changed after the object was made is followed
    // as it stands now.
    const std::string target = ReplacedFile(FFileName);
    struct stat status {};
    // stat runs before the write replaces the file. When it fails, the file counts as new and no
    // chmod follows.
    const bool existed = ::stat(target.c_str(), &status) == 0;
    std::string error;
    // The error text from WriteFileAtomically becomes the reason. The message names FFileName, not
    // the resolved target.
    if (!WriteFileAtomically(target, FText.Format(), error))
        throw EFCreateError("Cannot create file \"%s\". %s", {FFileName, error});
    // The replacement is made private to its owner; the settings file keeps the access it had.
    if (existed)
        ::chmod(target.c_str(), status.st_mode & 07777);
}

}  // namespace plat

/*
 * Provides the two column stores behind TColumnStore: one over a named section of an INI file and
 * one over a registry subkey. The INI store reads and writes through one plat::TIniFile and writes
 * the file only on Flush. The registry store reads and deletes through a plat::TRegistry opened on
 * the section's subkey, and writes integers through a plat::TRegIniFile. The open functions choose
 * the store by the settings' location.
 */
#include "grid/data/persistence/TColumnStore.h"

#include "grid/settings/TColumnSize.h"
#include "platform/system/Conversions.h"
#include "platform/system/TIniFile.h"
#include "platform/system/TRegIniFile.h"

namespace skelda::grid {

namespace {

class TIniColumnStore final : public TColumnStore {
public:
    TIniColumnStore(const std::string& FileName, std::string ASection)
        : FIni(FileName), FSection(std::move(ASection))
    {
    }

    std::optional<std::string> Read(const std::string& Ident) override
    {
        // Checking for the value first tells a missing key apart from a key that holds an empty
        // text.
        if (!FIni.ValueExists(FSection, Ident))
            return std::nullopt;
        return FIni.ReadString(FSection, Ident, "");
    }
    void WriteInteger(const std::string& Ident, int Value) override { FIni.WriteInteger(FSection, Ident, Value); }
    void Delete(const std::string& Ident) override { FIni.DeleteKey(FSection, Ident); }
    void Flush() override { FIni.UpdateFile(); }

private:
    plat::TIniFile FIni;
    std::string FSection;
};

std::string SectionKeyPath(const TColumnSize& Settings)
{
    // Key and section are joined with a backslash to name the section's subkey: Key K and Section
    // S give K\S.
    return Settings.GetKey() + "\\" + Settings.GetSection();
}

// The section's subkey is opened read-only to read, so that reading makes no key; writing goes
// through plat::TRegIniFile, which chooses how integers are kept.
class TRegistryColumnStore final : public TColumnStore {
public:
    bool OpenToRead(const TColumnSize& Settings) { return FSection.OpenKeyReadOnly(SectionKeyPath(Settings)); }
    void OpenToWrite(const TColumnSize& Settings)
    {
        FWriter = std::make_unique<plat::TRegIniFile>(Settings.GetKey());
        FSectionName = Settings.GetSection();
        // Read and Delete go through FSection, so a store opened to write opens FSection on the
        // same subkey as well.
        FSection.OpenKey(SectionKeyPath(Settings), true);
    }

    std::optional<std::string> Read(const std::string& Ident) override
    {
        switch (FSection.GetDataType(Ident)) {
        case plat::rdUnknown:
            return std::nullopt;
        case plat::rdInteger:
            return plat::IntToStr(FSection.ReadInteger(Ident));
        case plat::rdString:
            return FSection.ReadString(Ident);
        case plat::rdBinary:
            break;
        }
        // Binary data is no integer: read as a text that holds none.
        return std::string();
    }
    void WriteInteger(const std::string& Ident, int Value) override
    {
        // FWriter is set only by OpenToWrite, so WriteInteger needs a store that came from
        // OpenColumnStoreToWrite.
        FWriter->WriteInteger(FSectionName, Ident, Value);
    }
    void Delete(const std::string& Ident) override { FSection.DeleteValue(Ident); }
    void Flush() override {}

private:
    plat::TRegistry FSection;
    std::unique_ptr<plat::TRegIniFile> FWriter;
    std::string FSectionName;
};

}  // namespace

std::unique_ptr<TColumnStore> OpenColumnStoreToRead(const TColumnSize& Settings)
{
    // The INI store is made the same way for reading and for writing; only the registry store
    // differs between the two.
    if (Settings.GetLocation() == clIniFile)
        return std::make_unique<TIniColumnStore>(Settings.GetKey(), Settings.GetSection());
    auto Store = std::make_unique<TRegistryColumnStore>();
    if (!Store->OpenToRead(Settings))
        return nullptr;
    return Store;
}

std::unique_ptr<TColumnStore> OpenColumnStoreToWrite(const TColumnSize& Settings)
{
    if (Settings.GetLocation() == clIniFile)
        return std::make_unique<TIniColumnStore>(Settings.GetKey(), Settings.GetSection());
    auto Store = std::make_unique<TRegistryColumnStore>();
    Store->OpenToWrite(Settings);
    return Store;
}

}  // namespace skelda::grid

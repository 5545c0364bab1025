/*
 * Routes each save and load of the grid's settings to its helper. Column states go to
 * TColumnStatesText, and column sizes and positions go to TColumnStoreEntries over the store that
 * ColumnSize names. Visual properties go to TVisualPropsFile, and print settings to
 * TPrintSettingsSection. Each helper is built on the host for a single call and keeps nothing
 * between calls.
 */
#include "grid/data/persistence/TGridPersistence.h"

#include "grid/data/persistence/TColumnStatesText.h"
#include "grid/data/persistence/TColumnStore.h"
#include "grid/data/persistence/TColumnStoreEntries.h"
#include "grid/data/persistence/TPersistenceHost.h"
#include "grid/data/persistence/TPrintSettingsSection.h"
#include "grid/data/persistence/TVisualPropsFile.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/core/Exception.h"
#include "platform/system/TIniFile.h"

namespace skelda::grid {

std::string TGridPersistence::ColumnStatesToString() const
{
    return TColumnStatesText(FHost).Format();
}

void TGridPersistence::StringToColumnStates(const std::string& Value)
{
    TColumnStatesText(FHost).Apply(Value);
}

bool TGridPersistence::ColumnStoreNamed() const
{
    const TColumnSize& Settings = FHost.ColumnSize();
    return !Settings.GetKey().empty() && !Settings.GetSection().empty() && !FHost.Designing();
}

void TGridPersistence::SaveColSizes()
{
    // The result of OpenColumnStoreToWrite is dereferenced at once, because it returns a store for
    // either location.
    if (ColumnStoreNamed())
        TColumnStoreEntries(FHost).SaveSizes(*OpenColumnStoreToWrite(FHost.ColumnSize()));
}

void TGridPersistence::LoadColSizes()
{
    if (!ColumnStoreNamed())
        return;
    // A null store, meaning a registry key that could not be opened, loads nothing.
    if (const auto Store = OpenColumnStoreToRead(FHost.ColumnSize()))
        TColumnStoreEntries(FHost).LoadSizes(*Store);
}

void TGridPersistence::SaveColPositions()
{
    if (ColumnStoreNamed())
        TColumnStoreEntries(FHost).SavePositions(*OpenColumnStoreToWrite(FHost.ColumnSize()));
}

void TGridPersistence::LoadColPositions()
{
    if (!ColumnStoreNamed())
        return;
    if (const auto Store = OpenColumnStoreToRead(FHost.ColumnSize()))
        TColumnStoreEntries(FHost).LoadPositions(*Store);
}

void TGridPersistence::SaveColSizesOnLeaving()
{
    if (!FHost.ColumnSize().GetSave())
        return;
    try {
        SaveColSizes();
    } catch (const plat::Exception&) {
    }
}

void TGridPersistence::LoadColSizesOnShowing()
{
    if (!FHost.ColumnSize().GetSave())
        return;
    try {
        LoadColSizes();
    } catch (const plat::Exception&) {
    }
}

void TGridPersistence::SaveVisualProps(const std::string& FileName) const
{
    TVisualPropsFile(FHost).SaveToFile(FileName);
}

void TGridPersistence::LoadVisualProps(const std::string& FileName)
{
    TVisualPropsFile(FHost).LoadFromFile(FileName);
}

void TGridPersistence::SavePrintSettings(const std::string& Key, const std::string& Section) const
{
    plat::TIniFile Ini(Key);
    TPrintSettingsSection::Write(FHost.PrintSettings(), Ini, Section);
    // The values go into the in-memory file first; UpdateFile then writes the whole file.
    Ini.UpdateFile();
}

void TGridPersistence::LoadPrintSettings(const std::string& Key, const std::string& Section)
{
    // Loading keeps the INI file const and never calls UpdateFile, so the file stays as it was.
    const plat::TIniFile Ini(Key);
    TPrintSettings Settings;
    // The section is read onto a copy of the present settings. Keys the file lacks keep their
    // values, and the grid receives everything in one SetPrintSettings call.
    Settings.Assign(FHost.PrintSettings());
    TPrintSettingsSection::Read(Settings, Ini, Section);
    FHost.SetPrintSettings(Settings);
}

}  // namespace skelda::grid

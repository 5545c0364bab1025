#pragma once

#include <string>

namespace skelda::grid {

class TPersistenceHost;

// Stores and restores the grid's column states (TColumnStatesText), column sizes and positions
// in the store ColumnSize names (TColumnStoreEntries), visual properties (TVisualPropsFile) and
// print settings (TPrintSettingsSection). Every load checks what it reads before the grid
// changes, and no load writes to its file or store.
//
// Column sizes and positions move only when ColumnSize has both Key and Section and the grid is
// not being designed; otherwise they do nothing, without an error.
class TGridPersistence {
public:
    explicit TGridPersistence(TPersistenceHost& AHost) : FHost(AHost) {}

    std::string ColumnStatesToString() const;
    void StringToColumnStates(const std::string& Value);

    void SaveColSizes();
    void LoadColSizes();
    void SaveColPositions();
    void LoadColPositions();
    // With ColumnSize.Save, as the grid goes and as its window is made or its loading ends. A
    // store that cannot be read or written then leaves the widths as they are: nobody is there
    // to be told, and a grid must not fail to appear or to go for its settings.
    void SaveColSizesOnLeaving();
    void LoadColSizesOnShowing();

    void SaveVisualProps(const std::string& FileName) const;
    void LoadVisualProps(const std::string& FileName);

    // Key is the INI file's name.
    void SavePrintSettings(const std::string& Key, const std::string& Section) const;
    void LoadPrintSettings(const std::string& Key, const std::string& Section);

private:
    bool ColumnStoreNamed() const;

    TPersistenceHost& FHost;
};

}  // namespace skelda::grid

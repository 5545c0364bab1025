// The grid's stored settings: column states, sizes and positions, visual properties and print
// settings forward to the persistence part, which the grid answers in
// hosts/TPersistenceHostAdapter.
#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/persistence/TGridPersistence.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TIntList.h"
#include "platform/graphics/TFont.h"

#include <cstdint>

namespace skelda::grid {

// The string's format is whatever the persistence part writes and reads; the grid only forwards it
// both ways.
std::string TVezEzuzorEvad::ColumnStatesToString() const { return FPersistence->ColumnStatesToString(); }
void TVezEzuzorEvad::StringToColumnStates(const std::string& Value) { FPersistence->StringToColumnStates(Value); }
// Sizes and positions take no arguments here, so where they are stored and read from is settled
// inside the persistence part.
void TVezEzuzorEvad::SaveColSizes() { FPersistence->SaveColSizes(); }
void TVezEzuzorEvad::LoadColSizes() { FPersistence->LoadColSizes(); }
void TVezEzuzorEvad::SaveColPositions() { FPersistence->SaveColPositions(); }
void TVezEzuzorEvad::LoadColPositions() { FPersistence->LoadColPositions(); }
// The file name goes through unchanged for both save and load.
void TVezEzuzorEvad::SaveVisualProps(const std::string& FileName) { FPersistence->SaveVisualProps(FileName); }
void TVezEzuzorEvad::LoadVisualProps(const std::string& FileName) { FPersistence->LoadVisualProps(FileName); }
// Key and Section are passed in the same order to save and to load print settings.
void TVezEzuzorEvad::SavePrintSettings(const std::string& Key, const std::string& Section)
{
    FPersistence->SavePrintSettings(Key, Section);
}
void TVezEzuzorEvad::LoadPrintSettings(const std::string& Key, const std::string& Section)
{
    FPersistence->LoadPrintSettings(Key, Section);
}

}  // namespace skelda::grid

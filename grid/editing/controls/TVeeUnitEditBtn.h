#pragma once

#include "grid/editing/controls/TVeeEditBtn.h"
#include "platform/core/TStringList.h"

#include <functional>
#include <memory>
#include <string>

namespace plat {
class TControlCanvas;
class TStrings;
}  // namespace plat

namespace skelda::grid {

// The user chose another unit from the editor's units menu.
using TUnitChangeEvent = std::function<void(plat::TObject* Sender, const std::string& NewUnit)>;

// A value-and-unit edit: the unit (UnitID) is drawn in UnitSpace pixels between the text and the
// button, and the button opens a menu of Units; choosing one makes it the unit and, when it is
// another one, fires OnUnitChanged.
class TVeeUnitEditBtn : public TVeeEditBtn {
public:
    static constexpr int DefaultUnitSpacePx = 20;

    explicit TVeeUnitEditBtn(plat::TComponent* AOwner);
    ~TVeeUnitEditBtn() override;

    std::string ClassName() const override { return "TVeeUnitEditBtn"; }

    const std::string& GetUnitID() const { return FUnitID; }
    void SetUnitID(const std::string& Value);
    plat::TStringList& Units() const { return *FUnits; }
    // Copies the lines; nullptr is ignored.
    void SetUnits(const plat::TStrings* Value);
    int GetUnitSpace() const { return UnitSize(); }
    void SetUnitSpace(int Value) { SetUnitSize(Value); }

    // The text followed by the unit.
    std::string GetTextAndUnit() const;
    // Splits Value at the first unit of the list it ends with and holds nowhere earlier; without
    // such a unit nothing changes.
    void SetTextAndUnit(const std::string& Value);

    void ClickBtn(plat::TObject* Sender) override;

    TUnitChangeEvent OnUnitChanged;

protected:
    void PaintWindow(plat::TPaintContext& Context) override;

private:
    void UnitChosen(int ItemID);

    std::string FUnitID;
    std::unique_ptr<plat::TStringList> FUnits;
    std::unique_ptr<plat::TControlCanvas> FUnitCanvas;
};

}  // namespace skelda::grid

#pragma once

#include "platform/core/TPersistent.h"
#include "platform/graphics/Colors.h"

#include <functional>
#include <string>

namespace skelda::grid {

// Sender, the footer cell and its text to fill in.
using TCalcFooterEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, std::string& Value)>;

enum TFooterStyle { fsFixedLastRow, fsColumnPreview, fsCustomPreview, fsCustomPaint };

// What a write changed, so that the grid does only what that setting needs.
enum class TFooterChange {
    Visible,    // the panel shown or hidden, the grid's footer row taken over or given back
    Style,      // the grid's footer row, both repainted
    Height,     // the panel's height
    Look,       // Color, BorderColor, Column, CustomTemplate: the panel repainted
    ShowHint,   // the panel's own ShowHint
};

using TFooterChangeEvent = std::function<void(plat::TObject* Sender, TFooterChange What)>;

// The footer bar that stays below the cells while the rows scroll. With fsFixedLastRow it shows the
// grid's last row, where the grid computes per-column aggregates; the other styles preview a column
// of the current row, fill CustomTemplate from it, or leave the painting to the owner.
//
// The group knows no grid: every write of a setting that shows is reported through OnChange
// (BorderColor only when it changed), and the grid puts it into effect.
class TFloatingFooter : public plat::TPersistent {
public:
    std::string ClassName() const override { return "TFloatingFooter"; }

    // From another TFloatingFooter: CalculateHiddenRows, Color, Column, CustomTemplate,
    // FooterStyle, then Visible through its setter and ShowHint; not Height, BorderColor,
    // EnableCalculation or OnCalcFooter. Other sources are ignored.
    void Assign(const plat::TPersistent& Source) override;

    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);
    // Set by the grid when it is made.
    int GetHeight() const { return FHeight; }
    void SetHeight(int Value);
    plat::TColor GetColor() const { return FColor; }
    void SetColor(plat::TColor Value);
    // The line along the top; clNone draws none.
    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value);
    // The column fsColumnPreview shows.
    int GetColumn() const { return FColumn; }
    void SetColumn(int Value);
    TFooterStyle GetFooterStyle() const { return FFooterStyle; }
    void SetFooterStyle(TFooterStyle Value);
    // Mini-HTML with <#n> tags, each replaced by the text of column n in the current row.
    const std::string& GetCustomTemplate() const { return FCustomTemplate; }
    void SetCustomTemplate(const std::string& Value);
    bool GetCalculateHiddenRows() const { return FCalculateHiddenRows; }
    void SetCalculateHiddenRows(bool Value) { FCalculateHiddenRows = Value; }
    bool GetEnableCalculation() const { return FEnableCalculation; }
    void SetEnableCalculation(bool Value) { FEnableCalculation = Value; }
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);

    // Computes the footer cells of columns with a custom calculation when the grid has no handler.
    TCalcFooterEvent OnCalcFooter;
    TFooterChangeEvent OnChange;

private:
    void Changed(TFooterChange What);
    // Every write is reported, changed or not: the grid's answer puts the whole setting into effect.
    template <typename T>
    void Store(T& Field, const T& Value, TFooterChange What)
    {
        Field = Value;
        Changed(What);
    }

    bool FVisible = false;
    int FHeight = 0;
    plat::TColor FColor = plat::clBtnFace;
    plat::TColor FBorderColor = plat::clNone;
    int FColumn = 0;
    TFooterStyle FFooterStyle = fsFixedLastRow;
    std::string FCustomTemplate;
    bool FCalculateHiddenRows = true;
    bool FEnableCalculation = true;
    bool FShowHint = false;
};

}  // namespace skelda::grid

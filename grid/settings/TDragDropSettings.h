/*
 * Holds the grid's drag-and-drop switches as plain flags whose defaults come from the field
 * initialisers. Only OleDropTarget and OleDropRTF reach further, by telling the owner given to
 * SetOwner after the new value is stored. Every other setter only stores its value and sends no
 * notice. The owner interface's destructor is protected and non-virtual, so the settings cannot
 * delete the owner through it.
 */
#pragma once

#include "platform/core/TPersistent.h"

namespace skelda::grid {

// What the two switches with effects beyond the settings tell their grid: registering it as a drop
// target, and the process-wide RTF switch of drags.
class TDragDropSettingsOwner {
public:
    // Called with the new value on every write, including writes of the value already held.
    virtual void OleDropTargetChanged(bool Value) = 0;
    virtual void OleDropRTFChanged(bool Value) = 0;

protected:
    // Protected so that no one can delete an owner through this interface; the settings keep only
    // a raw pointer to it.
    ~TDragDropSettingsOwner() = default;
};

// What can be dragged out of the grid and dropped on it.
class TDragDropSettings : public plat::TPersistent {
public:
    // Told when OleDropTarget or OleDropRTF is set; Assign tells it nothing.
    void SetOwner(TDragDropSettingsOwner* AOwner) { FOwner = AOwner; }

    std::string ClassName() const override { return "TDragDropSettings"; }

    // From another TDragDropSettings: all fifteen switches as plain values. Other sources are
    // ignored.
    void Assign(const plat::TPersistent& Source) override;

    bool GetOleDropTarget() const { return FOleDropTarget; }
    void SetOleDropTarget(bool Value)
    {
        // Stored before the owner is told, so an owner that reads GetOleDropTarget inside the
        // callback sees the new value.
        FOleDropTarget = Value;
        // Without an owner the value is only kept.
        if (FOwner)
            FOwner->OleDropTargetChanged(Value);
    }
    bool GetOleDropSource() const { return FOleDropSource; }
    void SetOleDropSource(bool Value) { FOleDropSource = Value; }
    bool GetOleDropRTF() const { return FOleDropRTF; }
    void SetOleDropRTF(bool Value)
    {
        // Same order as SetOleDropTarget: store first, then notify, with no check for an unchanged
        // value.
        FOleDropRTF = Value;
        if (FOwner)
            FOwner->OleDropRTFChanged(Value);
    }
    bool GetOleAcceptText() const { return FOleAcceptText; }
    void SetOleAcceptText(bool Value) { FOleAcceptText = Value; }
    bool GetOleAcceptFiles() const { return FOleAcceptFiles; }
    void SetOleAcceptFiles(bool Value) { FOleAcceptFiles = Value; }
    bool GetOleAcceptURLs() const { return FOleAcceptURLs; }
    void SetOleAcceptURLs(bool Value) { FOleAcceptURLs = Value; }
    bool GetOleEntireRows() const { return FOleEntireRows; }
    void SetOleEntireRows(bool Value) { FOleEntireRows = Value; }
    bool GetOleAppendRows() const { return FOleAppendRows; }
    void SetOleAppendRows(bool Value) { FOleAppendRows = Value; }
    bool GetOleInsertRows() const { return FOleInsertRows; }
    void SetOleInsertRows(bool Value) { FOleInsertRows = Value; }
    bool GetOleRemoveRows() const { return FOleRemoveRows; }
    void SetOleRemoveRows(bool Value) { FOleRemoveRows = Value; }
    bool GetOleCopyAlways() const { return FOleCopyAlways; }
    void SetOleCopyAlways(bool Value) { FOleCopyAlways = Value; }
    bool GetOleColumnDragDrop() const { return FOleColumnDragDrop; }
    void SetOleColumnDragDrop(bool Value) { FOleColumnDragDrop = Value; }
    bool GetOleColumnReorder() const { return FOleColumnReorder; }
    void SetOleColumnReorder(bool Value) { FOleColumnReorder = Value; }
    bool GetOleColumnsOnly() const { return FOleColumnsOnly; }
    void SetOleColumnsOnly(bool Value) { FOleColumnsOnly = Value; }
    bool GetShowCells() const { return FShowCells; }
    void SetShowCells(bool Value) { FShowCells = Value; }

private:
    // Not owned by the settings, and null until SetOwner is called.
    TDragDropSettingsOwner* FOwner = nullptr;
    bool FOleDropTarget = false;
    bool FOleDropSource = false;
    bool FOleDropRTF = false;
    // Text, files and URLs start accepted, though the grid is not a drop target until
    // OleDropTarget is set.
    bool FOleAcceptText = true;
    bool FOleAcceptFiles = true;
    bool FOleAcceptURLs = true;
    bool FOleEntireRows = false;
    bool FOleAppendRows = false;
    bool FOleInsertRows = false;
    bool FOleRemoveRows = false;
    bool FOleCopyAlways = false;
    bool FOleColumnDragDrop = false;
    bool FOleColumnReorder = false;
    bool FOleColumnsOnly = false;
    bool FShowCells = true;
};

}  // namespace skelda::grid

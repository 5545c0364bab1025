#pragma once

// What the tests of the editor controls share: the test environment, a shown form to put the
// controls on, a log for their events and a sheet of pictures for a person to look at.

#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid::testing {

class EditorControlsFixture : public ::testing::Test {
protected:
    EditorControlsFixture() { form->SetBounds(0, 0, 500, 400); }

    // A control owned and parented by the form, at Bounds.
    template <typename T>
    T* Add(plat::TRect Bounds)
    {
        T* control = new T(form);
        control->SetBoundsRect(Bounds);
        control->SetParent(form);
        return control;
    }

    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    plat::TForm* form = new plat::TForm(plat::Application);
};

// Pictures laid out in rows, saved as one PNG under the artifacts folder.
class PictureSheet {
public:
    PictureSheet(int ColumnWidthPx, int RowHeightPx, int Columns, int Rows)
        : FWidthPx(ColumnWidthPx), FHeightPx(RowHeightPx), FColumns(Columns),
          FImage(ColumnWidthPx * Columns, RowHeightPx * Rows, QImage::Format_ARGB32)
    {
        FImage.fill(Qt::white);
    }

    void Add(const QImage& Picture)
    {
        QPainter painter(&FImage);
        // A picture's pixels as they are, whatever their alpha says.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage((FCount % FColumns) * FWidthPx + 2, (FCount / FColumns) * FHeightPx + 2, Picture);
        ++FCount;
    }

    bool Save(const std::string& FileName) const
    {
        return FImage.save(QString::fromStdString(plat::testing::ArtifactPath(FileName)));
    }

private:
    int FWidthPx;
    int FHeightPx;
    int FColumns;
    QImage FImage;
    int FCount = 0;
};

}  // namespace skelda::grid::testing

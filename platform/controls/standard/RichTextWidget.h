#pragma once

// The Qt widget under a rich edit. Include only in .cpp files of the layer: it brings in Qt's
// headers.

#include <QTextEdit>

namespace plat {

// Qt's rich text editor with its viewport's margins open, so that the edit surface can keep the
// text inside the formatting rectangle.
class TRichTextWidget : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    void SetTextInsets(int LeftPx, int TopPx, int RightPx, int BottomPx)
    {
        setViewportMargins(LeftPx, TopPx, RightPx, BottomPx);
    }
};

}  // namespace plat

#pragma once

// Rich content and character formats on Qt's text document. Include only in .cpp files of the
// layer: it brings in Qt's headers.

#include "platform/controls/standard/RichEditMessages.h"
#include "platform/controls/standard/TRichContent.h"

#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

namespace plat {

// Writes Content into an empty Document in one edit block: a block per line, an insertion per
// run, the texts as StorableText gives them.
void WriteRichContent(QTextDocument& Document, const TRichContent& Content);
// Text as a document can keep it: U+FDD0 and U+FDD1, which Qt takes for frame marks, become
// U+FFFD.
QString StorableText(QString Text);
// The document's content in its shortest form (TRichContent).
TRichContent ReadRichContent(const QTextDocument& Document);

// The Qt format that sets the fields Format's mask names and leaves the others alone. An offset
// is kept exactly in a property of its own and shown as Qt's smaller raised or lowered text.
QTextCharFormat QtCharFormat(const TCharFormat& Format);
// The format of the characters Cursor selects; of the next typed one (InsertFormat) when it
// selects none.
TCharFormat SelectionCharFormat(const QTextCursor& Cursor, const QTextCharFormat& InsertFormat);

}  // namespace plat

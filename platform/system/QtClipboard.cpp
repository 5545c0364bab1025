#include "platform/system/QtClipboard.h"

#include "platform/system/QtMimeData.h"
#include "platform/system/TMimeData.h"

#include <QClipboard>
#include <QGuiApplication>

namespace plat {

namespace {

QClipboard* QtClipboardOrNull()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// What the clipboard offers now; it is asked afresh each time, since another program may have
// taken the clipboard in between.
TQtMimeSource Offered()
{
    QClipboard* clipboard = QtClipboardOrNull();
    return TQtMimeSource(clipboard ? clipboard->mimeData() : nullptr);
}

}  // namespace

void QtClipboard::SetContent(const TMimeData& Content)
{
    QClipboard* clipboard = QtClipboardOrNull();
    if (!clipboard)
        return;
    if (Content.Empty())
        clipboard->clear();
    else
        clipboard->setMimeData(ToQMimeData(Content));
}

std::vector<std::string> QtClipboard::Formats() const
{
    return Offered().Formats();
}

bool QtClipboard::HasFormat(std::string_view MimeType) const
{
    return Offered().HasFormat(MimeType);
}

std::optional<std::string> QtClipboard::Data(std::string_view MimeType) const
{
    return Offered().Data(MimeType);
}

}  // namespace plat

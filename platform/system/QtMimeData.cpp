/*
 * Converts between our format-keyed data and Qt's QMimeData in both directions. ToQMimeData walks
 * the formats of a TMimeData and sends text and HTML through Qt's text setters and every other
 * format through setData as raw bytes. TQtMimeSource answers each IMimeSource call by asking the
 * wrapped QMimeData afresh, with the same text and HTML special cases, so a format written by
 * ToQMimeData reads back under the same name.
 */
#include "platform/system/QtMimeData.h"

#include "platform/system/MimeTypes.h"
#include "platform/system/TMimeData.h"

#include <QMimeData>

namespace plat {

namespace {

QString Utf8ToQString(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string FromQBytes(const QByteArray& Bytes)
{
    return std::string(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
}

}  // namespace

QMimeData* ToQMimeData(const TMimeData& Data)
{
    auto* mime = new QMimeData;
    for (const std::string& type : Data.Formats()) {
        // Each type comes from Data.Formats(), so Data(type) is taken to hold a value.
        const std::string bytes = *Data.Data(type);
        if (SameMimeType(type, kMimeText))
            mime->setText(Utf8ToQString(bytes));
        else if (SameMimeType(type, kMimeHtml))
            mime->setHtml(Utf8ToQString(bytes));
        else
            mime->setData(Utf8ToQString(type), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return mime;
}

std::vector<std::string> TQtMimeSource::Formats() const
{
    std::vector<std::string> types;
    if (FData)
        for (const QString& type : FData->formats())
            types.push_back(type.toStdString());
    return types;
}

bool TQtMimeSource::HasFormat(std::string_view MimeType) const
{
    if (!FData)
        return false;
    // Qt counts links as text too; only text that was offered as text is.
    if (SameMimeType(MimeType, kMimeText))
        return FData->hasFormat(QStringLiteral("text/plain"))
               || FData->hasFormat(QStringLiteral("text/plain;charset=utf-8"));
    if (SameMimeType(MimeType, kMimeHtml))
        return FData->hasHtml();
    return FData->hasFormat(Utf8ToQString(MimeType));
}

std::optional<std::string> TQtMimeSource::Data(std::string_view MimeType) const
{
    // HasFormat also handles a null FData, so every line after it may dereference FData.
    if (!HasFormat(MimeType))
        return std::nullopt;
    if (SameMimeType(MimeType, kMimeText))
        return FromQBytes(FData->text().toUtf8());
    if (SameMimeType(MimeType, kMimeHtml))
        return FromQBytes(FData->html().toUtf8());
    return FromQBytes(FData->data(Utf8ToQString(MimeType)));
}

}  // namespace plat

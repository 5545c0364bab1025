/*
 * Converts between a list of URIs and text/uri-list bytes, and between local paths and file URIs
 * through QFileInfo and QUrl. Reading splits on LF and trims CR and blanks, so CR LF lines and
 * bare LF lines both parse.
 */
#include "platform/system/UriList.h"

#include <QFileInfo>
#include <QUrl>

namespace plat {

namespace {

std::string_view Trimmed(std::string_view Line)
{
    const auto blank = [](char C) { return C == ' ' || C == '\t' || C == '\r'; };
    while (!Line.empty() && blank(Line.front()))
        Line.remove_prefix(1);
    while (!Line.empty() && blank(Line.back()))
        Line.remove_suffix(1);
    return Line;
}

}  // namespace

std::string WriteUriList(const std::vector<std::string>& Uris)
{
    std::string bytes;
    for (const std::string& uri : Uris)
        bytes += uri + "\r\n";
    return bytes;
}

std::vector<std::string> ReadUriList(std::string_view Bytes)
{
    std::vector<std::string> uris;
    while (!Bytes.empty()) {
        // A last line without LF gives npos: substr takes the rest and the whole remainder is
        // dropped, which ends the loop; e.g. "a\r\n# c\nb" gives "a" and "b".
        const std::size_t end = Bytes.find('\n');
        const std::string_view line = Trimmed(Bytes.substr(0, end));
        Bytes.remove_prefix(end == std::string_view::npos ? Bytes.size() : end + 1);
        if (!line.empty() && line.front() != '#')
            uris.emplace_back(line);
    }
    return uris;
}

std::string FileUri(const std::string& Path)
{
    const QString absolute = QFileInfo(QString::fromStdString(Path)).absoluteFilePath();
    return QUrl::fromLocalFile(absolute).toEncoded().toStdString();
}

std::optional<std::string> LocalFileOfUri(const std::string& Uri)
{
    // In StrictMode a malformed encoding makes the URL invalid, so it yields nothing rather than a
    // path.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(Uri), QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile())
        return std::nullopt;
    return url.toLocalFile().toStdString();
}

}  // namespace plat

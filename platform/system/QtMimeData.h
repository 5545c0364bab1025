#pragma once

#include "platform/system/MimeSource.h"

class QMimeData;

namespace plat {

class TMimeData;

// Our formats as Qt carries them. Text and HTML become Qt's text and HTML (so that other programs
// find them under every name their window system gives text), any other format its bytes as they
// stand. The caller owns the result (Qt's clipboard and drags take it over).
QMimeData* ToQMimeData(const TMimeData& Data);

// Reads a QMimeData that Qt hands over (the clipboard's, a drag's): text and HTML come as UTF-8
// whatever encoding the offering program chose, other formats as their bytes. It reads through
// the pointer it was given, which must outlive it; nullptr offers nothing.
class TQtMimeSource : public IMimeSource {
public:
    explicit TQtMimeSource(const QMimeData* Data) : FData(Data) {}

    std::vector<std::string> Formats() const override;
    bool HasFormat(std::string_view MimeType) const override;
    std::optional<std::string> Data(std::string_view MimeType) const override;

private:
    const QMimeData* FData;
};

}  // namespace plat

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// What a clipboard or a drag offers: formats named by MIME types (MimeTypes.h), each read whole.
// MIME types compare without regard to case. The bytes of a format come back as one string,
// exactly as long as the format's data (they may hold zero bytes); nothing is read past them.
class IMimeSource {
public:
    // The formats on offer, in the order the offerer gave them.
    virtual std::vector<std::string> Formats() const = 0;
    virtual bool HasFormat(std::string_view MimeType) const = 0;
    // The bytes of a format, or nothing when it is not offered or cannot be delivered.
    virtual std::optional<std::string> Data(std::string_view MimeType) const = 0;

protected:
    ~IMimeSource() = default;
};

// True when two MIME types name the same format (ASCII letters compared without regard to case).
bool SameMimeType(std::string_view A, std::string_view B);

}  // namespace plat

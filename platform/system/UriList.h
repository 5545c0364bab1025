#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The text/uri-list format of files and links (MimeTypes.h): one URI a line, lines ended by CR LF,
// lines starting with '#' are comments.

// The URIs as the format's bytes.
std::string WriteUriList(const std::vector<std::string>& Uris);
// The URIs of the format's bytes, in order: comments and empty lines left out, a line ended by a
// bare LF or by the end of the bytes taken too, surrounding blanks trimmed.
std::vector<std::string> ReadUriList(std::string_view Bytes);

// A file's URI (file:///...), its path made absolute and percent-encoded where it must be.
std::string FileUri(const std::string& Path);
// The local path a file URI names (percent-encoding undone), or nothing for any other URI.
std::optional<std::string> LocalFileOfUri(const std::string& Uri);

}  // namespace plat

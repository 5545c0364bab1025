#pragma once

#include "grid/data/office/files/ZipPackage.h"

#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The relationships of office packages: which part a relationship id leads to.

struct TPackageRelation {
    std::string Id;
    std::string Type;
    // The part name inside the package, resolved against the source part's folder.
    std::string PartName;
};

// "xl/workbook.xml" → "xl/_rels/workbook.xml.rels".
std::string RelationsPartOf(std::string_view PartName);
// Target taken relative to the folder of Source ("/" at the start: from the package's root);
// "." and ".." steps resolved.
std::string ResolvePartName(std::string_view Source, std::string_view Target);
// The relationships of Source, none when it has no relations part.
std::vector<TPackageRelation> ReadRelations(const TPackageParts& Parts,
                                            std::string_view Source,
                                            const std::string& Origin);
// The part of the package's main document (the "officeDocument" relationship), or Fallback.
std::string MainDocumentPart(const TPackageParts& Parts, const std::string& Fallback, const std::string& Origin);
[[nodiscard]] bool TypeEndsWith(std::string_view Type, std::string_view Suffix);

}  // namespace skelda::grid

/*
 * Maps the parts of an office package to their relationships. RelationsPartOf names the ".rels"
 * part that sits beside a source part, and ReadRelations parses that part. ResolvePartName turns
 * each relationship's target into a package part name. MainDocumentPart reads the relationships of
 * the package root to find the main document. Resolved part names never start with "/", and the
 * name of the relations part is built the same way before FindPart looks it up.
 */
#include "grid/data/office/files/PackageRelations.h"

#include "grid/data/office/files/OfficeXml.h"

namespace skelda::grid {

std::string RelationsPartOf(std::string_view PartName)
{
    // An empty PartName, as MainDocumentPart passes, has no slash and yields "_rels/.rels", the
    // relations of the package root.
    const std::size_t slash = PartName.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : PartName.substr(0, slash + 1);
    const std::string_view file = slash == std::string_view::npos ? PartName : PartName.substr(slash + 1);
    return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

std::string ResolvePartName(std::string_view Source, std::string_view Target)
{
    std::string path;
    if (Target.starts_with('/')) {
        path = std::string(Target.substr(1));
    } else {
        // A relative target joins the source's folder: "word/document.xml" with "../media/a.png"
        // gives "word/../media/a.png", which the steps below reduce to "media/a.png".
        const std::size_t slash = Source.rfind('/');
        path = (slash == std::string_view::npos ? std::string() : std::string(Source.substr(0, slash + 1))) +
               std::string(Target);
    }
    std::vector<std::string> steps;
    std::size_t from = 0;
    // The "<=" lets the last step be taken: the one after the final slash, or the whole path when
    // it has no slash. Empty and "." steps vanish, and a ".." with nothing left to climb is
    // dropped, so the result never goes above the package root.
    while (from <= path.size()) {
        std::size_t to = path.find('/', from);
        if (to == std::string::npos)
            to = path.size();
        const std::string step = path.substr(from, to - from);
        if (step == "..") {
            if (!steps.empty())
                steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        from = to + 1;
    }
    std::string resolved;
    for (const std::string& step : steps)
        resolved += (resolved.empty() ? "" : "/") + step;
    return resolved;
}

std::vector<TPackageRelation> ReadRelations(const TPackageParts& Parts,
                                            std::string_view Source,
                                            const std::string& Origin)
{
    std::vector<TPackageRelation> relations;
    const std::string relsName = RelationsPartOf(Source);
    // A source without a relations part has no relationships, which gives an empty list rather
    // than an error.
    const TPackagePart* part = FindPart(Parts, relsName);
    if (!part)
        return relations;
    pugi::xml_document document;
    // Parse errors name both the file and the relations part inside it.
    ParseXml(document, part->Bytes, "\"" + Origin + "\" (" + relsName + ")");
    // Only element children whose local name is Relationship count. A missing Id, Type or Target
    // attribute reads as an empty string, and every Target is resolved against Source.
    for (pugi::xml_node node = document.document_element().first_child(); node; node = node.next_sibling()) {
        if (LocalName(node) != "Relationship")
            continue;
        relations.push_back({node.attribute("Id").value(), node.attribute("Type").value(),
                             ResolvePartName(Source, node.attribute("Target").value())});
    }
    return relations;
}

bool TypeEndsWith(std::string_view Type, std::string_view Suffix)
{
    return Type.ends_with(Suffix);
}

std::string MainDocumentPart(const TPackageParts& Parts, const std::string& Fallback, const std::string& Origin)
{
    // The empty source reads the package root's relationships. The first relationship whose type
    // ends in "/officeDocument" wins.
    for (const TPackageRelation& relation : ReadRelations(Parts, "", Origin))
        if (TypeEndsWith(relation.Type, "/officeDocument"))
            return relation.PartName;
    return Fallback;
}

}  // namespace skelda::grid

#pragma once

// What a second reader finds wrong in the grid's XML and HTML: the unit tests and the fuzz
// target of the markup writers hold the files to the same rules.

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace skelda::grid::testing {

// libxml2's errors, one after the other.
inline void CollectXmlError(void* Errors, xmlErrorPtr Error)
{
    if (Error && Error->level >= XML_ERR_ERROR)
        *static_cast<std::string*>(Errors) += "line " + std::to_string(Error->line) + ": " + Error->message;
}

// The document a conforming parser makes of Bytes: libxml2 without recovery, network or DTD,
// so that it takes only what every reader of XML 1.0 takes. Null when it refuses them.
using TXmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
inline TXmlDocument ParseXmlStrictly(std::string_view Bytes, std::string* Errors = nullptr)
{
    std::string Collected;
    xmlSetStructuredErrorFunc(&Collected, CollectXmlError);
    TXmlDocument Document(
        xmlReadMemory(Bytes.data(), static_cast<int>(Bytes.size()), "file.xml", nullptr, XML_PARSE_NONET), &xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!Document && Collected.empty())
        Collected = "no document";
    if (Errors)
        *Errors = Collected;
    return Collected.empty() ? std::move(Document) : TXmlDocument(nullptr, &xmlFreeDoc);
}

// Why a conforming parser refuses Bytes as XML 1.0; empty when it takes them.
inline std::string XmlTextFault(std::string_view Bytes)
{
    std::string Errors;
    ParseXmlStrictly(Bytes, &Errors);
    return Errors;
}

// The same for the file named File.
inline std::string XmlFault(const std::string& File)
{
    std::ifstream Stream(File, std::ios::binary);
    if (!Stream)
        return "no file " + File;
    return XmlTextFault(std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()));
}

// Whether an attribute value is a link a browser would run as script: its character
// references decoded, blanks and control characters before it and tabs and line breaks inside
// it dropped, as browsers read a link, it starts with "javascript:" or "vbscript:" in any case.
// Any other blank or control character inside the scheme makes the link no scheme at all.
inline bool RunsScript(std::string_view Value)
{
    std::string Scheme;
    for (std::size_t I = 0; I < Value.size() && Scheme.size() < 16; ++I) {
        unsigned long Code = static_cast<unsigned char>(Value[I]);
        if (Value[I] == '&') {
            // A numeric reference ends at its last digit, the ";" being optional, as browsers read it.
            std::size_t At = I + 1;
            if (At < Value.size() && Value[At] == '#') {
                const bool Hex = ++At < Value.size() && (Value[At] == 'x' || Value[At] == 'X');
                At += Hex ? 1 : 0;
                const std::size_t Digits = At;
                while (At < Value.size() && (Hex ? std::isxdigit(static_cast<unsigned char>(Value[At]))
                                                 : std::isdigit(static_cast<unsigned char>(Value[At]))))
                    ++At;
                if (At > Digits) {
                    Code = std::strtoul(std::string(Value.substr(Digits, At - Digits)).c_str(), nullptr, Hex ? 16 : 10);
                    I = At < Value.size() && Value[At] == ';' ? At : At - 1;
                }
            } else if (Value.substr(At).starts_with("colon;")) {
                Code = ':';
                I += 6;
            } else if (Value.substr(At).starts_with("Tab;") || Value.substr(At).starts_with("NewLine;")) {
                Code = '\t';
                I = Value.find(';', At);
            }
        }
        if (Code == '\t' || Code == '\n' || Code == '\r')
            continue;
        if (Code <= 0x20) {
            if (Scheme.empty())
                continue;
            break;
        }
        Scheme += Code < 0x80 ? static_cast<char>(std::tolower(static_cast<int>(Code))) : '?';
    }
    return Scheme.starts_with("javascript:") || Scheme.starts_with("vbscript:");
}

// What makes an HTML text unsafe or unreadable: an attribute value not in double quotes, an
// event handler, a link to script or a control character. Tags are found by "<" and a letter,
// since the table escapes every other "<".
inline std::string HtmlFault(std::string_view Html)
{
    std::string Fault;
    const auto IsSpace = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; };
    for (std::size_t I = 0; I < Html.size(); ++I) {
        const auto C = static_cast<unsigned char>(Html[I]);
        if (C < 0x20 && C != '\t' && C != '\r' && C != '\n')
            Fault += "a control character; ";
        if (Html[I] != '<' || I + 1 >= Html.size() || !std::isalpha(static_cast<unsigned char>(Html[I + 1])))
            continue;
        std::size_t At = I + 1;
        while (At < Html.size() && !IsSpace(Html[At]) && Html[At] != '>' && Html[At] != '/')
            ++At;
        while (At < Html.size() && Html[At] != '>') {
            if (IsSpace(Html[At]) || Html[At] == '/') {
                ++At;
                continue;
            }
            const std::size_t NameStart = At;
            while (At < Html.size() && !IsSpace(Html[At]) && Html[At] != '=' && Html[At] != '>')
                ++At;
            std::string Name(Html.substr(NameStart, At - NameStart));
            for (char& L : Name)
                L = static_cast<char>(std::tolower(static_cast<unsigned char>(L)));
            if (Name.starts_with("on"))
                Fault += "the event attribute " + Name + "; ";
            while (At < Html.size() && IsSpace(Html[At]))
                ++At;
            if (At >= Html.size() || Html[At] != '=')
                continue;
            ++At;
            while (At < Html.size() && IsSpace(Html[At]))
                ++At;
            if (At >= Html.size() || Html[At] != '"') {
                Fault += "the unquoted attribute " + Name + "; ";
                continue;
            }
            const std::size_t End = std::min(Html.find('"', At + 1), Html.size());
            const std::string Value(Html.substr(At + 1, End - At - 1));
            if (RunsScript(Value))
                Fault += "the link " + Value + "; ";
            At = End + 1;
        }
        I = At;
    }
    return Fault;
}

}  // namespace skelda::grid::testing

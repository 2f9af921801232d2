/*
 * Creates or edits an update manifest for one program entry. SetManifestEntry first checks each
 * field with BadValue and the version and address rules, then either writes a new document with a
 * TERVANE root or scans the existing text with TagScanner. The scan skips to the TERVANE start
 * tag, then either replaces the first PROGRAM element with the same name in place or inserts a new
 * one just before TERVANE's closing tag. Text outside the replaced or inserted part is copied
 * unchanged, and the new entry follows the document's line endings.
 */
#include "tools/release/ManifestFile.h"

#include "platform/Blanks.h"
#include "update/ShownText.h"
#include "update/TagScanner.h"
#include "update/Versions.h"

#include <algorithm>

namespace varolis {

namespace {

// How a tag changes the nesting depth, as the scanner treats it.
int DepthChange(const ScannedTag& tag)
{
    // A closing tag lowers the depth by one, a tag starting with '?' leaves it, any other tag
    // raises it.
    return tag.text.front() == '/' ? -1 : tag.text.front() == '?' ? 0 : 1;
}

// One past the '>' of the closing tag that closes the element opened by the
// tag the scan has just returned; nullopt when it is never closed.
std::optional<std::size_t> ElementEnd(TagScanner& scan)
{
    // The opened element counts as depth 1: for <PROGRAM><VERSION>…</VERSION></PROGRAM> the depth
    // goes 2, 1, then 0 at </PROGRAM>, whose end is returned.
    int depth = 1;
    while (const std::optional<ScannedTag> tag = scan.Next()) {
        depth += DepthChange(*tag);
        if (depth == 0) {
            return tag->end;
        }
    }
    return std::nullopt;
}

std::optional<std::string> BadValue(std::string_view what, std::string_view value)
{
    if (value.empty()) {
        return std::string(what) + " is empty";
    }
    // Values are written between tags unescaped, so these characters would break the element or
    // its NAME attribute.
    const bool bad = std::any_of(value.begin(), value.end(),
                                 [](char c) { return c == '<' || c == '>' || c == '"' || IsControl(c); });
    if (bad) {
        return std::string(what) + " holds '<', '>', '\"' or a control character";
    }
    // The dialog would leave such characters out; a manifest is not written with them.
    if (!IsPlainShownText(value)) {
        return std::string(what) +
               " is not UTF-8 or holds an invisible formatting character (such as a direction mark)";
    }
    return std::nullopt;
}

std::string EntryText(const ManifestEntry& entry, std::string_view indent, std::string_view newline)
{
    std::string text;
    // The caller writes the indent before the opening tag; children get two indents and the
    // closing tag one.
    text.append("<PROGRAM NAME=\"").append(entry.program).append("\">").append(newline);
    const std::pair<std::string_view, const std::string*> elements[] = {
        {"VERSION", &entry.version}, {"FILENAME", &entry.fileName}, {"DATETIME", &entry.dateTime}};
    for (const auto& [name, value] : elements) {
        text.append(indent).append(indent).append("<").append(name).append(">").append(*value);
        text.append("</").append(name).append(">").append(newline);
    }
    text.append(indent).append("</PROGRAM>");
    return text;
}

ManifestEdit Fail(std::string error)
{
    return {std::nullopt, std::move(error)};
}

}  // namespace

ManifestEdit SetManifestEntry(std::optional<std::string_view> existing, const ManifestEntry& entry)
{
    const std::pair<std::string_view, const std::string*> values[] = {{"the program name", &entry.program},
                                                                      {"the version", &entry.version},
                                                                      {"the address", &entry.fileName},
                                                                      {"the date", &entry.dateTime}};
    for (const auto& [what, value] : values) {
        if (const std::optional<std::string> error = BadValue(what, *value)) {
            return Fail(*error);
        }
    }
    if (VersionDigits(entry.version) <= 0) {
        return Fail("the version has no digits or is too large to compare");
    }
    if (!entry.fileName.starts_with("http://") && !entry.fileName.starts_with("https://")) {
        return Fail("the address must be an absolute http:// or https:// address");
    }
    if (!existing) {
        return {"<?xml version=\"1.0\"?>\n<TERVANE>\n  " + EntryText(entry, "  ", "\n") + "\n</TERVANE>\n", {}};
    }

    const std::string_view text = *existing;
    // One CRLF anywhere makes the inserted entry use CRLF throughout.
    const std::string_view newline = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    // The closing quote keeps a name from matching a longer one that begins with it, e.g. "Var"
    // against "Varolis".
    const std::string programPrefix = "PROGRAM NAME=\"" + entry.program + "\"";
    TagScanner scan(text);
    std::optional<ScannedTag> tag;
    // Skips whatever comes before the root, such as the <?xml …?> declaration.
    while ((tag = scan.Next()) && !tag->text.starts_with("TERVANE")) { }
    if (!tag) {
        return Fail("not an update manifest: no TERVANE element");
    }
    // The TERVANE element's own closing tag, unless the program comes first.
    int depth = 1;
    while ((tag = scan.Next())) {
        if (tag->text.starts_with(programPrefix)) {
            // The replacement runs from this tag's '<' to the end of its closing tag; the
            // indentation before it is kept.
            const std::size_t start = tag->open;
            const std::optional<std::size_t> end = ElementEnd(scan);
            if (!end) {
                return Fail("the manifest's entry for " + entry.program + " is not closed");
            }
            std::string edited(text.substr(0, start));
            edited.append(EntryText(entry, "  ", newline)).append(text.substr(*end));
            return {std::move(edited), {}};
        }
        depth += DepthChange(*tag);
        if (depth == 0) {
            // Inserted before the '<' of </TERVANE>: "…</PROGRAM>\n</TERVANE>" becomes
            // "…</PROGRAM>\n  <PROGRAM …>…</PROGRAM>\n</TERVANE>".
            std::string edited(text.substr(0, tag->open));
            edited.append("  ").append(EntryText(entry, "  ", newline)).append(newline);
            edited.append(text.substr(tag->open));
            return {std::move(edited), {}};
        }
    }
    // The scan ran out before the depth returned to 0.
    return Fail("the manifest's TERVANE element is not closed");
}

}  // namespace varolis

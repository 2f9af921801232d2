#include "update/TagTree.h"

#include "platform/Blanks.h"
#include "update/TagScanner.h"

#include <utility>

namespace varolis {

TagNode* TagTree::Next(const TagNode* node) const
{
    if (node == nullptr) {
        return nullptr;
    }
    if (node->firstChild_ != nullptr) {
        return node->firstChild_;
    }
    for (const TagNode* up = node; up != nullptr; up = up->parent_) {
        if (up->nextSibling_ != nullptr) {
            return up->nextSibling_;
        }
    }
    return nullptr;
}

TagNode* TagTree::Append(TagNode* parent, std::string_view text)
{
    TagNode& node = nodes_.emplace_back();
    node.text_ = std::string(text);
    node.parent_ = parent;
    TagNode*& firstSlot = parent != nullptr ? parent->firstChild_ : first_;
    TagNode*& lastSlot = parent != nullptr ? parent->lastChild_ : last_;
    if (lastSlot != nullptr) {
        lastSlot->nextSibling_ = &node;
    } else {
        firstSlot = &node;
    }
    lastSlot = &node;
    return &node;
}

void TagTree::SetText(TagNode* node, std::string text)
{
    node->text_ = std::move(text);
}

void TagTree::Clear()
{
    nodes_.clear();
    first_ = nullptr;
    last_ = nullptr;
}

namespace {

// Where a search among a node's siblings starts: the first child of its
// parent, which for a top-level node (and for none) means the first
// top-level node.
TagNode* FirstOfSiblings(const TagNode* node)
{
    return node != nullptr && node->Parent() != nullptr ? node->Parent()->FirstChild() : nullptr;
}

}  // namespace

// One tag per pass: the tag is the text between the first '<' and the first
// '>' of the rest of the text. A closing tag ("/...") attaches the trimmed text
// in front of it to the innermost open element (as "=text") and closes that
// element, whatever name it carries; a '?' tag adds a node without children;
// any other tag adds a node that becomes the open element. The scan stops when
// the rest holds no '<' or no '>'.
//
// Two inputs have no tag text: "<>" and a '>' that stands before the next '<'
// (a '>' written in text or in an attribute value). Such an empty tag is
// skipped: no node is added, the open element stays open, the text in front of
// it is dropped, and the scan goes on after that '>'.
// A closing tag while no element is open is skipped the same way: the text in
// front of it is dropped and the scan goes on at the top level.
void ParseTags(std::string_view text, TagTree& tree, TagNode* current)
{
    TagScanner scanner(text);
    while (const std::optional<ScannedTag> tag = scanner.Next()) {
        if (tag->text.front() == '/') {
            if (current == nullptr) {
                continue;
            }
            const std::string_view value = Trim(tag->before, IsBlankOrBelowSpace);
            if (!value.empty()) {
                std::string joined;
                joined.reserve(current->Text().size() + 1 + value.size());
                joined.append(current->Text()).append(1, '=').append(value);
                tree.SetText(current, std::move(joined));
            }
            current = current->Parent();
        } else if (tag->text.front() == '?') {
            tree.Append(current, tag->text);
        } else {
            current = tree.Append(current, tag->text);
        }
    }
}

std::string ManifestText(std::span<const std::string> lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

TagNode* FindNodeByPrefix(std::string_view prefix, const TagTree& tree, TagNode* start)
{
    for (TagNode* node = start != nullptr ? start : tree.First(); node != nullptr; node = tree.Next(node)) {
        if (node->Text().starts_with(prefix)) {
            return node;
        }
    }
    return nullptr;
}

std::string TagValue(std::string_view nodeText)
{
    const std::size_t equals = nodeText.find('=');
    if (equals != std::string_view::npos) {
        nodeText.remove_prefix(equals + 1);
    }
    std::string value;
    value.reserve(nodeText.size());
    for (const char c : nodeText) {
        if (c != '"') {
            value.push_back(c);
        }
    }
    return value;
}

// Each search runs on past the end of the program element. When VERSION is
// missing, the FILENAME search starts where the VERSION search started (the
// program's first child); when FILENAME is missing, the DATETIME search
// starts where the FILENAME search started.
ProgramOffer LookupProgram(const TagTree& tree, std::string_view programName)
{
    ProgramOffer offer;
    const TagNode* manifest = FindNodeByPrefix("TERVANE", tree);
    if (manifest == nullptr) {
        return offer;
    }
    std::string programPrefix = "PROGRAM NAME=\"";
    programPrefix.append(programName).append(1, '"');
    const TagNode* program = FindNodeByPrefix(programPrefix, tree, manifest->FirstChild());
    if (program == nullptr) {
        return offer;
    }
    offer.found = true;
    TagNode* start = program->FirstChild();
    if (const TagNode* version = FindNodeByPrefix("VERSION", tree, start)) {
        offer.version = TagValue(version->Text());
        start = FirstOfSiblings(version);
    }
    if (const TagNode* file = FindNodeByPrefix("FILENAME", tree, start)) {
        offer.fileName = TagValue(file->Text());
        start = FirstOfSiblings(file);
    }
    if (const TagNode* date = FindNodeByPrefix("DATETIME", tree, start)) {
        offer.dateTime = TagValue(date->Text());
    }
    return offer;
}

}  // namespace varolis

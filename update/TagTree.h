// The update manifest as the update dialog reads it: a forgiving tag scanner
// (not an XML parser) that turns the manifest text into an in-memory tree of
// tag texts, a forward search by text prefix, and the lookup of one program's
// offered version, download address and date text.
//
// The tree owns its nodes in one flat container, so building, searching,
// clearing and destroying it never recurse, however deep the nesting.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>

namespace varolis {

class TagTree;

class TagNode {
public:
    const std::string& Text() const { return text_; }
    TagNode* Parent() const { return parent_; }
    TagNode* FirstChild() const { return firstChild_; }
    TagNode* NextSibling() const { return nextSibling_; }

private:
    friend class TagTree;

    std::string text_;
    TagNode* parent_ = nullptr;
    TagNode* firstChild_ = nullptr;
    TagNode* lastChild_ = nullptr;
    TagNode* nextSibling_ = nullptr;
};

class TagTree {
public:
    TagTree() = default;
    TagTree(const TagTree&) = delete;
    TagTree& operator=(const TagTree&) = delete;

    // First top-level node; nullptr in an empty tree.
    TagNode* First() const { return first_; }
    // Pre-order successor: first child, else next sibling, else the next
    // sibling of the nearest ancestor that has one, else nullptr.
    TagNode* Next(const TagNode* node) const;
    // Appends a node as the last child of parent, or as the last top-level
    // node when parent is nullptr. The node stays valid until Clear().
    TagNode* Append(TagNode* parent, std::string_view text);
    void SetText(TagNode* node, std::string text);
    void Clear();
    std::size_t Size() const { return nodes_.size(); }

private:
    std::deque<TagNode> nodes_;  // stable addresses, freed without recursion
    TagNode* first_ = nullptr;
    TagNode* last_ = nullptr;
};

// The manifest text as ParseTags takes it from the lines of the download:
// every line followed by CR LF.
std::string ManifestText(std::span<const std::string> lines);

// Scans the text tag by tag and grows the tree under current (nullptr: at the
// top level). See TagTree.cpp for the rules and for the handling of empty tags
// and of closing tags with no element open.
void ParseTags(std::string_view text, TagTree& tree, TagNode* current = nullptr);

// The first node at or after start (nullptr: the first top-level node), in
// pre-order and on to the end of the tree, whose text begins with prefix
// (byte for byte). nullptr when there is none.
TagNode* FindNodeByPrefix(std::string_view prefix, const TagTree& tree, TagNode* start = nullptr);

// The part of a node text after its first '=' (the whole text without '='),
// with every double-quote character removed.
std::string TagValue(std::string_view nodeText);

struct ProgramOffer {
    bool found = false;
    std::string fileName, version, dateTime;  // FILENAME, VERSION, DATETIME values
};

// The entry PROGRAM NAME="programName" under the first TERVANE node, with the
// first VERSION, FILENAME and DATETIME nodes that follow it.
ProgramOffer LookupProgram(const TagTree& tree, std::string_view programName);

}  // namespace varolis

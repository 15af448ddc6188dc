#pragma once
// A parsed JSON document, read-only, keeping the order of each object's members. Reading a key
// that is missing gives an absent node rather than failing, so that readers fall back to their
// defaults; a node keeps its document alive.
//
//     QLJSONNode root = QLJSONNode::Parse(reply);     // std::invalid_argument when no JSON
//     std::string result = root["fR"]["m"].Value();   // "" when missing
//     for (const auto& [name, text] : root["fR"]["t"].Members()) { ... }
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QLJSONNode {
public:
    // Deeper documents are refused: nothing the game reads nests half as deep.
    static constexpr int kMaxDepth = 64;

    // An absent node.
    QLJSONNode() = default;

    // Throws std::invalid_argument saying why the text is no JSON.
    static QLJSONNode Parse(std::string_view text);

    bool Exists() const { return value_ != nullptr; }
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    bool Has(std::string_view key) const;
    // The member of an object; absent for a missing key or a node that is no object.
    QLJSONNode operator[](std::string_view key) const;
    QLJSONNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    // The element of an array; absent outside it.
    QLJSONNode operator[](size_t index) const;
    // Elements of an array or members of an object; 0 for anything else.
    size_t Count() const;
    std::vector<QLJSONNode> Elements() const;
    std::vector<std::pair<std::string, QLJSONNode>> Members() const;

    // A string's characters, or the JSON text of a number or a flag; "" for anything else.
    std::string Value() const;
    // The compact JSON text; "" for an absent node.
    std::string Dump() const;

private:
    QLJSONNode(std::shared_ptr<const void> document, const void* value)
        : document_(std::move(document))
        , value_(value) {}

    std::shared_ptr<const void> document_;
    const void* value_ = nullptr;
};

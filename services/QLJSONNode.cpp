/*
 * Wraps nlohmann's ordered JSON behind an untyped pointer, which keeps that library out of the
 * header. Parse builds the tree once; nodes reached from it share its ownership and point straight
 * at their value inside. Nothing here changes the tree after parsing, so those pointers stay good
 * while a node holds the document. The accessors test the type first, so a mismatch gives an
 * absent or empty result and no exception.
 */
#include "services/QLJSONNode.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

const Json* AsJson(const void* value) {
    return static_cast<const Json*>(value);
}

// Refuses nesting deeper than the limit while the parser reads, before any of it is built.
bool CheckDepth(int depth, Json::parse_event_t, Json&) {
    if (depth > QLJSONNode::kMaxDepth) {
        // This is no Json::exception, so it passes the catch in Parse and reaches the caller with
        // its own message.
        throw std::invalid_argument("the JSON nests deeper than " +
                                    std::to_string(QLJSONNode::kMaxDepth) + " levels");
    }
    return true;
}

} // namespace

QLJSONNode QLJSONNode::Parse(std::string_view text) {
    auto document = std::make_shared<Json>();
    try {
        *document = Json::parse(text.begin(), text.end(), CheckDepth);
    } catch (const Json::exception& e) {
        throw std::invalid_argument(e.what());
    }
    // Taken before the move below, which leaves document empty.
    const Json* root = document.get();
    return QLJSONNode(std::shared_ptr<const void>(std::move(document)), root);
}

// True only for a JSON null that is present; an absent node answers false here and to the other
// type tests.
bool QLJSONNode::IsNull() const {
    return value_ && AsJson(value_)->is_null();
}

bool QLJSONNode::IsObject() const {
    return value_ && AsJson(value_)->is_object();
}

bool QLJSONNode::IsArray() const {
    return value_ && AsJson(value_)->is_array();
}

bool QLJSONNode::IsString() const {
    return value_ && AsJson(value_)->is_string();
}

bool QLJSONNode::IsNumber() const {
    return value_ && AsJson(value_)->is_number();
}

bool QLJSONNode::IsBool() const {
    return value_ && AsJson(value_)->is_boolean();
}

// A key whose value is null still counts as present.
bool QLJSONNode::Has(std::string_view key) const {
    return IsObject() && AsJson(value_)->contains(key);
}

QLJSONNode QLJSONNode::operator[](std::string_view key) const {
    if (!IsObject()) {
        return {};
    }
    const Json& object = *AsJson(value_);
    const auto it = object.find(key);
    return it == object.end() ? QLJSONNode() : QLJSONNode(document_, &*it);
}

QLJSONNode QLJSONNode::operator[](size_t index) const {
    if (!IsArray() || index >= AsJson(value_)->size()) {
        return {};
    }
    return QLJSONNode(document_, &(*AsJson(value_))[index]);
}

size_t QLJSONNode::Count() const {
    // The type test matters because the library's size() is 1 for a string, number or flag.
    return IsArray() || IsObject() ? AsJson(value_)->size() : 0;
}

std::vector<QLJSONNode> QLJSONNode::Elements() const {
    std::vector<QLJSONNode> elements;
    if (IsArray()) {
        for (const Json& element : *AsJson(value_)) {
            elements.push_back(QLJSONNode(document_, &element));
        }
    }
    return elements;
}

std::vector<std::pair<std::string, QLJSONNode>> QLJSONNode::Members() const {
    std::vector<std::pair<std::string, QLJSONNode>> members;
    if (IsObject()) {
        for (const auto& [key, value] : AsJson(value_)->items()) {
            members.emplace_back(key, QLJSONNode(document_, &value));
        }
    }
    return members;
}

// The text 5 gives "5" and true gives "true". A string comes without its quotes, unlike in Dump,
// so the string "5" and the number 5 look the same here.
std::string QLJSONNode::Value() const {
    if (IsString()) {
        return AsJson(value_)->get<std::string>();
    }
    return IsNumber() || IsBool() ? AsJson(value_)->dump() : std::string();
}

std::string QLJSONNode::Dump() const {
    return value_ ? AsJson(value_)->dump() : std::string();
}

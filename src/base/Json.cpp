/*
 * Converts between JSON text and Value by way of the library's own tree: parsing builds that tree
 * and copies it into a Value, and writing does the reverse. Both copies recurse, and the depth of
 * parsed input is checked while the tree is still being built.
 */
#include "base/Json.h"

#include "base/Error.h"

#include <nlohmann/json.hpp>

namespace vrombo {
namespace {

using nlohmann::json;

Value fromJson(const json& node) {
    if (node.is_boolean())
        return node.get<bool>();
    if (node.is_number()) {
        // Only a number written as an integer can become an int: 3 does, but 3.0 stays a double,
        // and so does an integer for which `integer()` gives nothing.
        const Value real = node.get<double>();
        return node.is_number_integer() && real.integer() ? Value(*real.integer()) : real;
    }
    if (node.is_string())
        return node.get<std::string>();
    if (node.is_array()) {
        Value::Array items;
        for (const json& item : node)
            items.push_back(fromJson(item));
        return items;
    }
    if (node.is_object()) {
        Value::Object members;
        for (const auto& [key, member] : node.items())
            members.emplace(key, fromJson(member));
        return members;
    }
    return {};
}

json fromValue(const Value& value) {
    if (const auto* flag = value.get<bool>())
        return *flag;
    if (const auto* whole = value.get<int>())
        return *whole;
    if (const auto* real = value.get<double>())
        return *real;
    if (const auto* text = value.get<std::string>())
        return *text;
    // Parsing this text again gives a number, not a Date.
    if (const auto* date = value.get<Date>())
        return date->milliseconds;
    if (const auto* items = value.get<Value::Array>()) {
        json node = json::array();
        for (const Value& item : *items)
            node.push_back(fromValue(item));
        return node;
    }
    if (const auto* members = value.get<Value::Object>()) {
        json node = json::object();
        for (const auto& [key, member] : *members)
            node[key] = fromValue(member);
        return node;
    }
    return nullptr;
}

// The parser calls this as it goes, so deep input is stopped before `fromJson` recurses into it.
// An Error is no `json::exception` and passes through the catch in `parseJson`. Returning true
// keeps the element.
bool limitDepth(int depth, json::parse_event_t, json&) {
    if (depth > MAX_VALUE_DEPTH)
        throw Error("not valid JSON: nested too deeply");
    return true;
}

} // namespace

Value parseJson(std::string_view text) {
    try {
        return fromJson(json::parse(text, limitDepth));
    } catch (const json::exception& problem) {
        const std::string_view message = problem.what(); // starts with the library's own code, in brackets
        // The rest of the message begins with a space, hence none after the colon. Without a
        // bracket, `npos + 1` wraps to 0 and the whole message is kept.
        throw Error("not valid JSON:{}", message.substr(message.find(']') + 1));
    }
}

std::string toJson(const Value& value) {
    // Text that is not valid UTF-8 gets replacement characters here, where the default handler
    // would throw.
    return fromValue(value).dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace vrombo

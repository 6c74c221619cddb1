/*
 * Maps values to and from JSON with one set of functions for both directions. A document owns the
 * tree, and each mapper points at one node of it, at its parent mapper and, for a data file, at
 * the assets. Writing replaces the node, and reading checks its type before touching the value. A
 * failure climbs the parents to name the place, such as "Scores[2].Name".
 */
#include "Engine/Base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr int MaxDepth = 64;

std::string DumpJson(const Json& value, bool indented) {
    // Bytes that are not UTF-8 are written as the replacement character; by default the library
    // would throw. An indent of -1 puts everything on one line.
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

/// Looked at before parsing, since copying or printing a deep value recurses.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Brackets inside a string do not count. A backslash there skips the next sign too, so an
    // escaped quote does not end the string. The walk stops at the 65th open level.
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char sign = text[i];
        if (sign == '"')
            inString = !inString;
        else if (inString)
            i += sign == '\\' ? 1 : 0;
        else if (sign == '[' || sign == '{')
            ++depth;
        else if (sign == ']' || sign == '}')
            --depth;
    }
    return depth > MaxDepth;
}

template <typename T>
void MapScalar(const JsonMapper& json, Json& node, T& value, bool matches, std::string_view expected) {
    // When writing, `matches` describes the node's old contents and is ignored.
    if (!json.IsReading())
        node = value;
    else if (matches)
        value = node.get<T>();
    else
        json.Fail(expected);
}

}

bool JsonMapper::IsNull() const {
    return _value->is_null();
}

bool JsonMapper::IsList() const {
    return _value->is_array();
}

void JsonMapper::Fail(std::string_view reason) const {
    const std::string path = Path();
    throw JsonError(path.empty() ? std::string(reason) : fmt::format("{}: {}", path, reason));
}

Assets& JsonMapper::Context() const {
    if (!_assets)
        Fail("only a data file can name an asset");
    return *_assets;
}

void JsonMapper::Value(bool& value) {
    MapScalar(*this, *_value, value, _value->is_boolean(), "expected a boolean");
}
void JsonMapper::Value(double& value) {
    MapScalar(*this, *_value, value, _value->is_number(), "expected a number");
}
void JsonMapper::Value(std::string& value) {
    MapScalar(*this, *_value, value, _value->is_string(), "expected a text");
}

void JsonMapper::Value(std::int64_t& value) {
    // The library keeps non-negative numbers as unsigned, so 9223372036854775808 would turn
    // negative if converted without this check.
    const bool tooLarge = _value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>());
    MapScalar(*this, *_value, value, _value->is_number_integer() && !tooLarge, "expected a whole number");
}

void JsonMapper::Record(const std::function<void()>& fields) {
    if (!_reading)
        *_value = Json::object();
    else if (!_value->is_object())
        Fail("expected an object");
    // Has to run before the check below, since asking for a member is what records its key as
    // known.
    fields();
    if (!_assets)
        return;
    for (const auto& member : _value->items())
        if (std::ranges::find(_knownKeys, member.key()) == _knownKeys.end())
            Fail(fmt::format("unknown key \"{}\"", member.key()));
}

std::size_t JsonMapper::List(std::size_t size) {
    // Fills the list with nulls, so that each item already has a node to write into.
    if (!_reading)
        *_value = Json::array_t(size);
    else if (!_value->is_array())
        Fail("expected a list");
    return _value->size();
}

JsonMapper JsonMapper::Item(std::size_t index) {
    JsonMapper item = Child(_value->at(index));
    item._index = index;
    return item;
}

std::string JsonMapper::Dump() const {
    return DumpJson(*_value, false);
}

JsonMapper JsonMapper::Child(Json& value) const {
    // The child keeps a pointer to this mapper for its path, so it must not outlive it.
    JsonMapper child(value, _reading, _assets);
    child._parent = this;
    return child;
}

std::optional<JsonMapper> JsonMapper::Member(std::string_view key) {
    if (_assets)
        _knownKeys.push_back(key);
    const std::string name(key);
    // Tested before the lookup below, which would add a missing key to the document being read.
    if (_reading && (!_value->contains(name) || _value->at(name).is_null()))
        return std::nullopt;
    // Adding a key may move the other members in memory, so finish with one member before asking
    // for the next.
    JsonMapper member = Child((*_value)[name]);
    member._key = key;
    return member;
}

std::string JsonMapper::Path() const {
    if (!_parent)
        return {};
    const std::string above = _parent->Path();
    if (_key.empty())
        return fmt::format("{}[{}]", above, _index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", _key);
}

void MapJson(JsonMapper& json, int& value) {
    std::int64_t wide = value;
    json.Value(wide);
    // A number such as 3000000000 fits the wide type but not an int, and is refused here.
    if (!std::in_range<int>(wide))
        json.Fail("the number is out of range");
    value = static_cast<int>(wide);
}

void MapJson(JsonMapper& json, float& value) {
    double wide = 0;
    if (!json.IsReading()) {
        // Through its shortest decimal form, so that 0.8f is written 0.8 and not 0.800000011920929.
        const std::string digits = fmt::format("{}", value);
        std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    }
    json.Value(wide);
    if (!json.IsReading())
        return;
    // Catches a number like 1e39, which a double holds and a float cannot.
    if (std::abs(wide) > std::numeric_limits<float>::max())
        json.Fail("the number is out of range");
    value = static_cast<float>(wide);
}

void MapJson(JsonMapper& json, Vec2& value) {
    // On reading, the list is built afresh, so a null part becomes 0 instead of keeping the old
    // coordinate.
    std::vector<float> parts{value.x, value.y};
    MapJson(json, parts);
    if (parts.size() != 2)
        json.Fail("expected [x, y]");
    value = {parts[0], parts[1]};
}

void MapJson(JsonMapper& json, Color& value) {
    // Clamping keeps each channel within two hex digits: 1.7 is written FF, the same as 1.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    std::string text =
        fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.R), byte(value.G), byte(value.B), byte(value.A));
    json.Value(text);
    // This runs when writing too, so the value is then replaced by what its own text says.
    const std::optional<Color> parsed = Color::Parse(text);
    if (!parsed)
        json.Fail("expected a colour, #RRGGBB or #RRGGBBAA");
    value = *parsed;
}

JsonDocument::JsonDocument() : _root(std::make_shared<Json>()) {}

JsonDocument::JsonDocument(std::string_view text) : JsonDocument() {
    if (IsTooDeep(text))
        throw JsonError("nested too deeply");
    // The parser's own messages quote the text, which may hold a secret.
    try {
        *_root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw JsonError(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        throw JsonError("a number is out of range");
    }
}

std::string JsonDocument::Dump(bool indented) const {
    return DumpJson(*_root, indented);
}

}

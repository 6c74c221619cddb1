#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Enum.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class Assets;

/// A text that is not JSON, or not of the wanted shape. The message gives the key and the reason, never the value.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a document that is being read or written. A record lists its fields once, for both directions:
///
///     void Map(Engine::JsonMapper& json) { json("Name", Name); json("Scores", Scores); }
///
/// On reading, a key that is missing or null leaves its field as it is. A field may be a bool, a number, a string,
/// a `Vec2`, a `Color`, a named enumeration, a record, or a vector or an optional of those; give any other type a
/// `MapJson(JsonMapper&, T&)` in its own namespace.
class JsonMapper {
public:
    bool IsReading() const { return _reading; }
    bool IsNull() const;
    bool IsList() const;

    template <typename T>
    void operator()(std::string_view key, T& field) {
        if (std::optional<JsonMapper> member = Member(key))
            MapJson(*member, field);
    }

    /// Throws a `JsonError` about this value.
    [[noreturn]] void Fail(std::string_view reason) const;

    /// The assets that the names in a data file refer to. Fails in any other document.
    Assets& Context() const;

    // What the overloads of `MapJson` are made of.

    void Value(bool& value);
    void Value(std::int64_t& value);
    void Value(double& value);
    void Value(std::string& value);

    /// Maps an object: `fields` names its keys.
    void Record(const std::function<void()>& fields);

    /// Maps an array, of `size` items when writing, and gives its size.
    std::size_t List(std::size_t size);
    JsonMapper Item(std::size_t index);

    /// This value as JSON text.
    std::string Dump() const;

private:
    friend class JsonDocument;
    JsonMapper(nlohmann::ordered_json& value, bool reading, Assets* assets)
        : _value(&value), _assets(assets), _reading(reading) {}

    JsonMapper Child(nlohmann::ordered_json& value) const;
    std::optional<JsonMapper> Member(std::string_view key);
    std::string Path() const;

    nlohmann::ordered_json* _value;
    Assets* _assets;
    bool _reading;
    const JsonMapper* _parent = nullptr;
    std::string_view _key; // empty for an item
    std::size_t _index = 0;
    std::vector<std::string_view> _knownKeys; // only kept for data files
};

inline void MapJson(JsonMapper& json, bool& value) {
    json.Value(value);
}
inline void MapJson(JsonMapper& json, std::int64_t& value) {
    json.Value(value);
}
inline void MapJson(JsonMapper& json, double& value) {
    json.Value(value);
}
inline void MapJson(JsonMapper& json, std::string& value) {
    json.Value(value);
}
void MapJson(JsonMapper& json, int& value);
void MapJson(JsonMapper& json, float& value);
void MapJson(JsonMapper& json, Vec2& value);
void MapJson(JsonMapper& json, Color& value);

template <NamedEnum T>
void MapJson(JsonMapper& json, T& value) {
    std::string name(NameOf(value));
    json.Value(name);
    const std::optional<T> parsed = ParseEnum<T>(name);
    if (!parsed)
        json.Fail("not one of the known names");
    value = *parsed;
}

template <typename T>
requires requires(T record, JsonMapper json) {
    record.Map(json);
}
void MapJson(JsonMapper& json, T& record) {
    json.Record([&] { record.Map(json); });
}

template <typename T>
void MapJson(JsonMapper& json, std::vector<T>& items) {
    const std::size_t size = json.List(items.size());
    if (json.IsReading())
        items = std::vector<T>(size);
    for (std::size_t i = 0; i < size; ++i) {
        JsonMapper item = json.Item(i);
        if (!json.IsReading() || !item.IsNull())
            MapJson(item, items[i]);
    }
}

/// An empty optional is written as null.
template <typename T>
void MapJson(JsonMapper& json, std::optional<T>& value) {
    if (json.IsReading() && !value && !json.IsNull())
        value.emplace();
    if (value)
        MapJson(json, *value);
}

/// A whole JSON value. Most code only needs `FromJson` and `ToJson`.
class JsonDocument {
public:
    /// Holds null, ready to be written.
    JsonDocument();

    /// Throws `JsonError` on a text that is not JSON, not UTF-8, or nested beyond reason.
    explicit JsonDocument(std::string_view text);

    /// With assets, the document is a data file: it may name sprites and templates, and an unknown key is an error.
    JsonMapper Reader(Assets* assets = nullptr) const { return {*_root, true, assets}; }
    JsonMapper Writer() { return {*_root, false, nullptr}; }

    std::string Dump(bool indented) const;

private:
    std::shared_ptr<nlohmann::ordered_json> _root;
};

/// Unknown keys are ignored. Throws `JsonError`; read a `std::optional<T>` to accept "null".
template <typename T>
T FromJson(std::string_view text) {
    const JsonDocument document(text);
    JsonMapper json = document.Reader();
    T value{};
    MapJson(json, value);
    return value;
}

template <typename T>
std::string ToJson(T value, bool indented = false) {
    JsonDocument document;
    JsonMapper json = document.Writer();
    MapJson(json, value);
    return document.Dump(indented);
}

}

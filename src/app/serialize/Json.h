#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/serialize/Fields.h"
#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"

// Says what is wrong without quoting the document, which may hold a token.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value, as it travels to and from the servers. It never changes and is cheap to copy, and the members of an
// object keep their order. Records go in and out by their Fields: Json::From(record).Dump(), Json::Parse(text).As<T>().
class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    // Null.
    Json() = default;
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(std::string_view text);
    Json(bool flag);
    Json(float number);
    Json(int64_t number);
    template <std::integral T>
    Json(T number) : Json(static_cast<int64_t>(number)) {}
    // In the form of ISO 8601.
    Json(DateTime date);

    static Json Object(const Members& members);
    static Json Array(const std::vector<Json>& elements);
    // Enumerators become numbers, but names where they are the keys of a map. An empty holder becomes null, and
    // a big integer its text.
    template <class T>
    static Json From(const T& source);

    // Throws a JsonError, also for a document that is nested too deeply to be handled safely.
    static Json Parse(std::string_view text);
    // Nothing unless the text is a T.
    template <class T>
    static std::optional<T> TryRead(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;
    // Null when there is no such member, or this is no object.
    Json operator[](std::string_view name) const;
    // These throw when the value is something else.
    Members GetMembers() const;
    std::vector<Json> GetElements() const;

    std::string Dump() const;
    // A text as it is, null as the empty text, and anything else as its JSON.
    std::string ToString() const;

    // Throws a JsonError when the value is not a T. A field that is missing or null keeps its default, and so does an
    // array of fixed length that is given no elements.
    template <class T>
    T As() const {
        T target{};
        Read(target);
        return target;
    }

private:
    explicit Json(std::shared_ptr<const nlohmann::ordered_json> value) : value(std::move(value)) {}

    static void Expect(bool holds, const char* problem);
    const nlohmann::ordered_json& Value() const;
    Json Part(const nlohmann::ordered_json& part) const { return Json({value, &part}); }

    void Read(Json& target) const { target = *this; }
    void Read(bool& flag) const;
    void Read(int64_t& number) const;
    void Read(float& number) const;
    void Read(std::string& text) const;
    void Read(DateTime& date) const;
    template <class T>
    void Read(T& target) const;
    template <class T>
    void Read(std::optional<T>& holder) const {
        holder = IsNull() ? std::nullopt : std::optional(As<T>());
    }
    template <class T>
    void Read(std::shared_ptr<T>& holder) const {
        holder = IsNull() ? nullptr : std::make_shared<T>(As<T>());
    }
    template <class Map>
    void ReadMap(Map& map) const;
    template <class List>
    void ReadList(List& list) const;

    std::shared_ptr<const nlohmann::ordered_json> value;
};

template <class T>
Json Json::From(const T& source) {
    if constexpr (HasFields<T>) {
        Members members;
        // Fields only hands the fields over, so nothing is changed.
        const_cast<T&>(source).Fields(
            [&](std::string_view name, auto& field) { members.emplace_back(name, From(field)); });
        return Object(members);
    } else if constexpr (std::is_enum_v<T>) {
        return ToInt(source);
    } else if constexpr (requires { *source; }) {
        return source ? From(*source) : Json();
    } else if constexpr (std::convertible_to<T, Json>) {
        return source;
    } else if constexpr (requires { source.ToString(); }) {
        return source.ToString();
    } else if constexpr (requires { typename T::mapped_type; }) {
        Members members;
        for (const auto& [key, mapped] : source) members.emplace_back(EnumName(key), From(mapped));
        return Object(members);
    } else {
        std::vector<Json> elements;
        if constexpr (std::ranges::sized_range<const T>) elements.reserve(std::ranges::size(source));
        for (const auto& element : source) elements.push_back(From(element));
        return Array(elements);
    }
}

template <class T>
std::optional<T> Json::TryRead(std::string_view text) {
    try {
        return Parse(text).As<T>();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T>
void Json::Read(T& target) const {
    if constexpr (HasFields<T>) {
        Expect(IsObject(), "an object is expected");
        target.Fields([this](std::string_view name, auto& field) {
            if (const Json member = (*this)[name]; !member.IsNull()) member.Read(field);
        });
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(As<std::underlying_type_t<T>>());
    } else if constexpr (std::integral<T>) {
        const auto number = As<int64_t>();
        Expect(std::in_range<T>(number), "a number is out of range");
        target = static_cast<T>(number);
    } else if constexpr (requires { typename T::mapped_type; }) {
        ReadMap(target);
    } else {
        ReadList(target);
    }
}

template <class Map>
void Json::ReadMap(Map& map) const {
    map.clear();
    for (const auto& [name, member] : GetMembers()) {
        const auto key = ParseEnum<typename Map::key_type>(name);
        Expect(key.has_value(), "a key is unknown");
        member.Read(map[*key]);
    }
}

template <class List>
void Json::ReadList(List& list) const {
    const std::vector<Json> elements = GetElements();
    if constexpr (requires { list.resize(0); }) list.resize(elements.size());
    Expect(list.size() == elements.size() || elements.empty(), "an array has the wrong length");
    for (size_t i = 0; i < elements.size(); ++i) elements[i].Read(list[i]);
}

#pragma once

#include <string_view>
#include <typeinfo>

// Questions about a type, and about a reference that may be empty.
namespace TypeExtension {

// True for exactly T, not for a class derived from it.
template <class T>
bool IsTypeof(const std::type_info& type) {
    return type == typeid(T);
}

template <class T>
bool IsNotTypeof(const std::type_info& type) {
    return !IsTypeof<T>(type);
}

// The name that T declares, without its namespace.
template <class T>
constexpr std::string_view GetTypeName() {
    const std::string_view name = T::kTypeName;
    return name.substr(name.find_last_of('.') + 1);
}

}  // namespace TypeExtension

namespace ClassExtension {

bool IsNull(const auto& reference) {
    return !reference;
}

bool IsNotNull(const auto& reference) {
    return !IsNull(reference);
}

}  // namespace ClassExtension

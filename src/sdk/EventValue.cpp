/*
 * Turns an event value into text, choosing the form at compile time for each type that the variant
 * can hold.
 */
#include "sdk/EventValue.h"

#include <stdexcept>

#include <fmt/core.h>

std::string EventValue::ToString() const {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                throw std::invalid_argument("an event's parameter has no value");
            } else if constexpr (std::same_as<T, bool>) {
                // Capitalised, where fmt would write true and false.
                return held ? "True" : "False";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

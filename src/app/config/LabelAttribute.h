#pragma once

#include <string>
#include <utility>

// The label under which an editing tool shows a field.
class LabelAttribute {
public:
    explicit LabelAttribute(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

private:
    std::string name;
};

#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Console.h"

// Generators of one value after another, for filling a column of a table.
template <class T>
class INextValue {
public:
    virtual ~INextValue() = default;

    virtual bool CanNextValue() const = 0;
    virtual T NextValue() = 0;

protected:
    // The answer of a rule that was asked for a value which it cannot give.
    static T NoValue() {
        Console::Error("不允许直接使用此方法");
        return T{};
    }
};

// The same value for ever.
template <class T>
class EqualRule : public INextValue<T> {
public:
    void Init(T value) { step = std::move(value); }

    bool CanNextValue() const override { return true; }
    T NextValue() override { return step; }

    T step{};
};

// The values of a list, once each.
template <class T>
class SomeValueRule : public INextValue<T> {
public:
    void Init(std::vector<T> values) {
        someValues = std::move(values);
        num = 0;
    }

    bool CanNextValue() const override { return num < std::ssize(someValues); }
    T NextValue() override { return someValues.at(num++); }

    std::vector<T> someValues;
    int num = 0;
};

// The values of the first of its rules that has any left.
template <class T>
class RuleGroup : public INextValue<T> {
public:
    bool CanNextValue() const override { return FirstReady() != rules.end(); }
    T NextValue() override {
        const auto rule = FirstReady();
        return rule != rules.end() ? (*rule)->NextValue() : this->NoValue();
    }

    std::vector<std::shared_ptr<INextValue<T>>> rules;

private:
    auto FirstReady() const { return std::ranges::find_if(rules, &INextValue<T>::CanNextValue); }
};

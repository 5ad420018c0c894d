#pragma once

#include "framework/collections/ValueRules.h"

// Counts up from `start` in equal steps, for filling a column of a table. Only its int and float forms give values.
template <class T>
class IncrementRule : public INextValue<T> {
public:
    void Init(T first, T increment) {
        start = first;
        step = increment;
        num = 0;
    }

    bool CanNextValue() const override { return true; }
    T NextValue() override { return this->NoValue(); }

    T start{};
    T step{};
    // How many values it has given.
    int num = 0;
};

class IncrementRuleInt : public IncrementRule<int> {
public:
    int NextValue() override { return start + step * num++; }
};

class IncrementRuleFloat : public IncrementRule<float> {
public:
    float NextValue() override { return start + step * static_cast<float>(num++); }
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The suffixes of large numbers. Key k stands for 1000 to the power k: "", "K", "M", "B", "T", then "aa" to "tz".
class UnitsHelper {
public:
    static constexpr int RowNum = 525;

    static const UnitsHelper& GetInstace();

    std::optional<std::string> GetUnit(int key) const;
    std::optional<std::string> GetUnit(std::string_view key) const;
};

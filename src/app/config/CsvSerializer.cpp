#include "app/config/CsvSerializer.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "app/enums/AffectEnum.h"
#include "app/enums/BattleType.h"
#include "app/enums/DetectEnum.h"
#include "app/enums/DiceEnum.h"
#include "app/enums/MonsterEnum.h"
#include "app/enums/RareEnum.h"
#include "app/enums/SkillEnum.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/Lasting.h"
#include "framework/text/CsvUtil.h"
#include "framework/text/StringExtension.h"

namespace CsvSerializer {

namespace {

constexpr int kFieldNamesLine = 1;
constexpr int kTypeNamesLine = 2;
constexpr std::string_view kSystemPrefix = "System.";

template <class Number, class Held>
std::optional<Value> ToNumber(std::string_view text) {
    const std::optional<Number> number = StringExtension::ParseNumber<Number>(text);
    return number ? std::optional<Value>(Held{*number}) : std::nullopt;
}

std::optional<Value> ToText(std::string_view text) {
    return std::string(text);
}

std::optional<Value> ToCharacter(std::string_view text) {
    return text.size() == 1 ? std::optional<Value>(int64_t{text.front()}) : std::nullopt;
}

std::optional<Value> ToFlag(std::string_view text) {
    const std::string word = StringExtension::ToLower(StringExtension::Trim(text));
    return word == "true" || word == "false" ? std::optional<Value>(word == "true") : std::nullopt;
}

std::optional<Value> ToDate(std::string_view text) {
    return DateTime::Parse(StringExtension::Trim(text));
}

// A built-in type has a short name and a qualified one.
struct BuiltInType {
    Type type;
    std::string_view systemName;
};

constexpr BuiltInType kBuiltInTypes[] = {
    {{"string", ToText}, "System.String"},
    {{"bool", ToFlag}, "System.Boolean"},
    {{"char", ToCharacter}, "System.Char"},
    {{"sbyte", ToNumber<int8_t, int64_t>}, "System.SByte"},
    {{"byte", ToNumber<uint8_t, int64_t>}, "System.Byte"},
    {{"short", ToNumber<int16_t, int64_t>}, "System.Int16"},
    {{"ushort", ToNumber<uint16_t, int64_t>}, "System.UInt16"},
    {{"int", ToNumber<int32_t, int64_t>}, "System.Int32"},
    {{"uint", ToNumber<uint32_t, int64_t>}, "System.UInt32"},
    {{"long", ToNumber<int64_t, int64_t>}, "System.Int64"},
    {{"ulong", ToNumber<uint64_t, uint64_t>}, "System.UInt64"},
    {{"float", ToNumber<float, double>}, "System.Single"},
    {{"double", ToNumber<double, double>}, "System.Double"},
    {{"decimal", ToNumber<double, double>}, "System.Decimal"},
    {{"DateTime", ToDate}, "System.DateTime"},
};

struct KnownTypes {
    KnownTypes() {
        for (const auto& [type, systemName] : kBuiltInTypes) byName[type.name] = byName[systemName] = type;
        for (const Type& type :
             {EnumType<DiceEnum>(), EnumType<RareEnum>(), EnumType<MonsterEnum>(), EnumType<BattleType>(),
              EnumType<SkillEnum>(), EnumType<AffectEnum>(), EnumType<DetectEnum>()}) {
            byName[type.name] = type;
        }
    }

    std::map<std::string_view, Type> byName;
};

Value ConvertSingle(std::string_view typeName, std::string_view value) {
    const Type type = GetType(typeName);
    std::optional<Value> converted = type.convert(typeName == "int" && value.empty() ? "0" : value);
    if (!converted) throw std::invalid_argument("the text is not a value of the column's type");
    return std::move(*converted);
}

void ReportBadCell(const std::exception& error, std::string_view typeName, std::string_view value) {
    constexpr std::string_view kRule = "-------- Convert filed error --------------";
    Console::Error(kRule);
    Console::Error(error.what());
    Console::Error(fmt::format("typeName:{}, value:{}", typeName, value));
    Console::Error(kRule);
}

}  // namespace

Type GetType(std::string_view typeName) {
    const auto& types = Lasting<KnownTypes>().byName;
    if (const auto found = types.find(typeName); found != types.end()) return found->second;
    if (typeName.find(kSystemPrefix) == typeName.npos) return GetType(fmt::format("{}{}", kSystemPrefix, typeName));

    const std::string message = "can't find type :" + StringExtension::Replace(typeName, kSystemPrefix, "");
    Console::Error(message);
    throw std::invalid_argument(message);
}

void AddType(const Type& type) {
    Lasting<KnownTypes>().byName.emplace(type.name, type);
}

std::optional<Value> ConvertFileds(std::string_view typeName, std::string_view value) {
    if (typeName.find("[]") != typeName.npos) {
        return ConvertFileds1(StringExtension::Replace(typeName, "[]", ""),
                              StringExtension::Split(StringExtension::Trim(value), "|"));
    }
    try {
        return ConvertSingle(typeName, value);
    } catch (const std::exception& error) {
        ReportBadCell(error, typeName, value);
        return std::nullopt;
    }
}

std::optional<Value> ConvertFileds1(std::string_view typeName, std::span<const std::string> value) {
    std::vector<Value> elements;
    for (const std::string& piece : value) {
        std::optional<Value> element = ConvertFileds(typeName, piece);
        if (!element) return std::nullopt;
        elements.push_back(std::move(*element));
    }
    return elements;
}

Sheet ToSheet(std::string_view text) {
    Sheet sheet;
    int number = -1;
    for (const std::string& line : StringExtension::Lines(text)) {
        ++number;
        CsvUtil::Row cells = CsvUtil::SplitLine(line);
        if (CsvUtil::IsBlank(cells)) continue;
        if (number == kFieldNamesLine) {
            sheet.fieldNames = std::move(cells);
        } else if (number == kTypeNamesLine) {
            sheet.typeNames = std::move(cells);
        } else if (!sheet.fieldNames.empty()) {
            sheet.rows.push_back({number, std::move(cells)});
        }
    }
    return sheet;
}

std::optional<Sheet> ReadSheet(const std::filesystem::path& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    if (text->empty()) return std::nullopt;
    return ToSheet(*text);
}

std::optional<Value> detail::ConvertCell(const Sheet& sheet, const Line& line, size_t column) {
    if (column >= sheet.typeNames.size()) throw std::out_of_range("there is no type for " + sheet.fieldNames[column]);
    if (column >= line.cells.size()) throw std::out_of_range("there is no cell for " + sheet.fieldNames[column]);
    return ConvertFileds(sheet.typeNames[column], line.cells[column]);
}

void detail::ReportSkippedRow(const std::exception& error) {
    Console::Info(fmt::format(">> [CsvSerializer] [Deserialize] Deserialize Fail. {}", error.what()));
}

}  // namespace CsvSerializer

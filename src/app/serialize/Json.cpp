/*
 * Builds, parses and reads JSON values on top of nlohmann's ordered document. A Json shares
 * ownership of a const document: Object and Array copy their parts into a new one, while lookups
 * point into the existing one. The typed Read functions check the kind of value first and throw a
 * JsonError on a mismatch, and the templates in the header build on them for records, maps and
 * lists.
 */
#include "app/serialize/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/text/StringExtension.h"

namespace {

using Document = nlohmann::ordered_json;

constexpr std::string_view kIsoDateFormat = "yyyy-MM-dd'T'HH:mm:ss";
// Ten characters of date, the T and eight of time.
constexpr size_t kIsoDateLength = 19;
// Copying and writing a document take stack in proportion to its depth.
constexpr int kMaxJsonDepth = 32;

std::shared_ptr<const Document> Share(Document document) {
    return std::make_shared<const Document>(std::move(document));
}

}  // namespace

// The text becomes a JSON string as it stands; only Parse interprets it.
Json::Json(std::string_view text) : Json(Share(text)) {}

Json::Json(bool flag) : Json(Share(flag)) {}

// By way of its shortest spelling, so that 1.2f is written as 1.2 and not with the digits that widening would add.
Json::Json(float number) : Json(Share(StringExtension::ParseNumber<double>(fmt::format("{}", number)).value_or(0))) {}

Json::Json(int64_t number) : Json(Share(number)) {}

Json::Json(DateTime date) : Json(date.ToString(kIsoDateFormat)) {}

Json Json::Object(const Members& members) {
    Document object = Document::object();
    // A repeated name overwrites the earlier value but keeps its place in the order.
    for (const auto& [name, member] : members) object[name] = member.Value();
    return Json(Share(std::move(object)));
}

Json Json::Array(const std::vector<Json>& elements) {
    Document array = Document::array();
    for (const Json& element : elements) array.push_back(element.Value());
    return Json(Share(std::move(array)));
}

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        // Throws out of the middle of parsing, before a deeper tree is built.
        Expect(depth <= kMaxJsonDepth, "the document is nested too deeply");
        return true;
    };
    Document document = Document::parse(text, limitDepth, false);
    // The false above turns off the parser's own exceptions, so a syntax error shows only as a
    // discarded document.
    Expect(!document.is_discarded(), "the text is not JSON");
    return Json(Share(std::move(document)));
}

bool Json::IsNull() const {
    return Value().is_null();
}

bool Json::IsObject() const {
    return Value().is_object();
}

Json Json::operator[](std::string_view name) const {
    const auto found = Value().find(std::string(name));
    // A value that is no object also gives end() here. Part shares ownership of the whole
    // document, so a member stays valid after its parent is gone, and nothing is copied.
    return found == Value().end() ? Json() : Part(*found);
}

Json::Members Json::GetMembers() const {
    Expect(IsObject(), "an object is expected");
    Members members;
    for (const auto& member : Value().items()) members.emplace_back(member.key(), Part(member.value()));
    return members;
}

std::vector<Json> Json::GetElements() const {
    Expect(Value().is_array(), "an array is expected");
    std::vector<Json> elements;
    for (const Document& element : Value()) elements.push_back(Part(element));
    return elements;
}

std::string Json::Dump() const {
    // Compact, with characters beyond ASCII left unescaped. Invalid UTF-8 is replaced, where the
    // default handler would throw.
    return Value().dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::string Json::ToString() const {
    if (IsNull()) return "";
    return Value().is_string() ? Value().get<std::string>() : Dump();
}

void Json::Expect(bool holds, const char* problem) {
    if (!holds) throw JsonError(problem);
}

const Document& Json::Value() const {
    // Lets a default Json, which holds no document, act as a JSON null.
    static const Document null;
    return value ? *value : null;
}

void Json::Read(bool& flag) const {
    Expect(Value().is_boolean(), "true or false is expected");
    flag = Value();
}

void Json::Read(int64_t& number) const {
    Expect(Value().is_number_integer(), "a whole number is expected");
    // The parser holds numbers without a minus as unsigned 64-bit values. 9223372036854775807
    // passes, but one more would not fit in int64_t and is refused.
    Expect(!Value().is_number_unsigned() || std::in_range<int64_t>(Value().get<uint64_t>()), "a number is too large");
    number = Value();
}

void Json::Read(float& number) const {
    Expect(Value().is_number(), "a number is expected");
    number = Value();
}

void Json::Read(std::string& text) const {
    Expect(Value().is_string(), "a text is expected");
    text = Value();
}

// Other writers add a fraction of a second and a time zone. The game's dates are the player's own, so both are dropped.
void Json::Read(DateTime& date) const {
    const auto parsed = DateTime::ParseExact(As<std::string>().substr(0, kIsoDateLength), kIsoDateFormat);
    Expect(parsed.has_value(), "a date is expected");
    date = *parsed;
}

/*
 * Cuts, searches, converts and compares UTF-8 text. Functions that count or reorder characters go
 * through CharactersOf, which groups the bytes, while splitting, replacing and case changes work
 * on bytes directly. That is sound because in valid UTF-8 an ASCII byte is never part of a longer
 * character. Replace and Lines are built on Split, and the IgnoreCase comparisons on ToLower.
 * Trim, TrimStart and CharactersOf return views into the caller's text, which must outlive them.
 */
#include "framework/text/StringExtension.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

char LowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char UpperCase(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string WithCase(std::string_view text, char (*change)(char), size_t length) {
    std::string changed(text);
    // The limit keeps a length of 1 within an empty text.
    for (size_t index = 0; index < std::min(length, text.size()); ++index) changed[index] = change(text[index]);
    return changed;
}

// The bytes of each character.
std::vector<std::string_view> CharactersOf(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character; any other byte starts one.
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::vector<std::string_view> characters;
    for (auto start = text.begin(); start != text.end(); start = characters.back().end()) {
        // The search begins one byte after the start, so each piece has at least one byte and the
        // loop advances even over a stray continuation byte.
        characters.emplace_back(start, std::find_if_not(start + 1, text.end(), continues));
    }
    return characters;
}

}  // namespace

namespace StringExtension {

std::string_view Trim(std::string_view self) {
    self = TrimStart(self);
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty view.
    return self.substr(0, self.find_last_not_of(kBlanks) + 1);
}

std::string_view TrimStart(std::string_view self) {
    // Without the limit, a text of blanks alone would pass npos to substr, which throws.
    return self.substr(std::min(self.find_first_not_of(kBlanks), self.size()));
}

std::vector<std::string> Split(std::string_view self, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever, so it is ruled out and the whole text becomes
    // the one piece. Splitting a,,b at a comma gives a, an empty piece and b.
    for (size_t end = 0; !separator.empty() && (end = self.find(separator)) != self.npos;) {
        pieces.emplace_back(self.substr(0, end));
        self.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(self);
    return pieces;
}

std::vector<std::string> Lines(std::string_view self) {
    // CR LF must go first, or its two characters would count as two line ends. Split copies its
    // pieces, so they outlast the temporary strings.
    return Split(Replace(Replace(self, "\r\n", "\n"), "\r", "\n"), "\n");
}

std::string Replace(std::string_view self, std::string_view oldValue, std::string_view newValue) {
    // An empty `oldValue` leaves the text as it is, since Split then returns it whole.
    return fmt::format("{}", fmt::join(Split(self, oldValue), newValue));
}

std::string ToLower(std::string_view self) {
    return WithCase(self, LowerCase, self.size());
}

std::string ToUpper(std::string_view self) {
    return WithCase(self, UpperCase, self.size());
}

std::string UppercaseFirst(std::string_view self) {
    return WithCase(self, UpperCase, 1);
}

std::string LowercaseFirst(std::string_view self) {
    return WithCase(self, LowerCase, 1);
}

bool EqualsIgnoreCase(std::string_view self, std::string_view target) {
    return ToLower(self) == ToLower(target);
}

bool StartsWithIgnoreCase(std::string_view self, std::string_view target) {
    return ToLower(self).starts_with(ToLower(target));
}

bool EndsWithIgnoreCase(std::string_view self, std::string_view target) {
    return ToLower(self).ends_with(ToLower(target));
}

std::string ReplaceIgnoreCase(std::string_view self, std::string_view oldValue, std::string_view newValue) {
    // With ab replaced by x, the text AB ab Ab becomes x x Ab.
    return Replace(Replace(self, ToUpper(oldValue), newValue), ToLower(oldValue), newValue);
}

std::string ReplaceIgnoreCase(std::string_view self, char oldValue, char newValue) {
    std::string replaced(self);
    std::ranges::replace(replaced, LowerCase(oldValue), newValue);
    std::ranges::replace(replaced, UpperCase(oldValue), newValue);
    return replaced;
}

std::string FormatArgs(std::string_view self, fmt::format_args args) {
    try {
        return fmt::vformat(self, args);
    } catch (const fmt::format_error&) {
        // A malformed pattern, or one that asks for an argument that was not given, comes back
        // unfilled instead of throwing.
        return std::string(self);
    }
}

std::string Join(std::string_view self, std::string_view target, std::string_view split) {
    return fmt::format("{}{}{}", self, split, target);
}

int ToInt(std::string_view self, int defaultValue) {
    // The default also stands in for numbers that do not fit, such as 99999999999, and for
    // trailing text, as in 12px.
    return ParseNumber<int>(self).value_or(defaultValue);
}

float ToFloat(std::string_view self, float defaultValue) {
    return ParseNumber<float>(self).value_or(defaultValue);
}

bool IsDateTime(std::string_view self, std::string_view dateFormat) {
    return DateTime::ParseExact(self, dateFormat).has_value();
}

DateTime ToDateTime(std::string_view self, DateTime defaultValue) {
    return DateTime::Parse(Trim(self)).value_or(defaultValue);
}

int Length(std::string_view self) {
    return static_cast<int>(CharactersOf(self).size());
}

// Decodes one character per pass and checks its length, its continuation bytes and its code point.
// An empty text is valid.
bool IsValidUtf8(std::string_view self) {
    // The least code point that each length may carry; a shorter one would be an overlong form.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t at = 0; at < self.size();) {
        const auto lead = static_cast<unsigned char>(self[at]);
        // A length of 0 marks a byte that cannot start a character: a continuation byte, or one
        // from 0xF8 up.
        const size_t length = lead < 0x80   ? 1
                              : lead < 0xC0 ? 0
                              : lead < 0xE0 ? 2
                              : lead < 0xF0 ? 3
                              : lead < 0xF8 ? 4
                                            : 0;
        // The second test catches a text that ends within a character, and keeps the loop below
        // inside the text.
        if (length == 0 || at + length > self.size()) return false;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three
        // and 0x07 for four. E4 B8 80 thus gives 4, then 0x138, then 0x4E00.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t next = at + 1; next < at + length; ++next) {
            const auto byte = static_cast<unsigned char>(self[next]);
            if ((byte & 0xC0) != 0x80) return false;
            code = code << 6 | (byte & 0x3F);
        }
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        // C0 80, for example, decodes to 0, which is below the 0x80 that two bytes must at least
        // carry.
        if (code < kLeast[length] || code > 0x10FFFF || isSurrogate) return false;
        at += length;
    }
    return true;
}

std::string Reverse(std::string_view self) {
    const auto characters = CharactersOf(self);
    // The order of the characters is reversed, but the bytes within each stay in order, so the
    // result is still UTF-8.
    return fmt::format("{}", fmt::join(characters.rbegin(), characters.rend(), ""));
}

std::string Cut(std::string_view self, int length) {
    if (length <= 0) return {};
    const auto characters = CharactersOf(self);
    // The cut lies where the first unwanted character begins, so no character is split: two
    // characters of "aéb" are three bytes. A text that is short enough is returned whole.
    return {self.begin(), length < std::ssize(characters) ? characters[length].begin() : self.end()};
}

std::string CutLast(std::string_view self, int length) {
    // The byte size of the front part is where the tail starts: for the last 2 of abcde, Cut keeps
    // abc and the tail begins at 3. A length beyond the text makes Cut return nothing, so the
    // whole text remains; a negative one counts as 0 and gives an empty text.
    return std::string(self.substr(Cut(self, Length(self) - std::max(length, 0)).size()));
}

bool Match(std::string_view self, const std::string& pattern) {
    // The pattern is compiled on every call, and std::regex throws std::regex_error if it is
    // invalid.
    return std::regex_search(self.begin(), self.end(), std::regex(pattern));
}

// Only U+4E00 to U+9FA5 count, so a text of Chinese punctuation alone, such as U+3002, gives
// false.
bool HasChinese(std::string_view self) {
    // UTF-8 sorts as its characters do.
    return std::ranges::any_of(
        CharactersOf(self), [](std::string_view character) { return character >= "\u4e00" && character <= "\u9fa5"; });
}

}  // namespace StringExtension

int StringLengthComparer::Compare(std::optional<std::string_view> x, std::optional<std::string_view> y) {
    if (!x) return -1;
    if (!y) return 1;
    // Characters are counted, not bytes: "é" comes before "ab", though both take two bytes. Only
    // equal lengths go on to the byte comparison, which follows code points in UTF-8.
    const int byLength = StringExtension::Length(*x) - StringExtension::Length(*y);
    return byLength != 0 ? byLength : x->compare(*y);
}

/*
 * Checks the text helpers: table parsing, dates, mail links, string functions and the naming of
 * types and enumerators. Much of it is given as tables of input and expected result. The strings
 * mix one-byte and longer characters, because lengths and cuts are meant to count characters
 * rather than bytes.
 */
#include <gmock/gmock.h>

#include "engine/system/Browser.h"
#include "framework/text/CsvUtil.h"
#include "framework/text/DateUtil.h"
#include "framework/text/EmailUtil.h"
#include "framework/text/EnumExtension.h"
#include "framework/text/StringExtension.h"
#include "framework/text/TypeExtension.h"

TEST(CsvUtil, EndsEveryRowWithAnEmptyField) {
    using CsvUtil::Rows;
    // A row ends with one empty field whether or not its line ends in a comma. Leading spaces go
    // and trailing ones stay, doubled quotes stay doubled, and quotes that do not enclose a whole
    // field are kept. Rows without content are dropped, while a text of bare line breaks gives no
    // table at all.
    const std::pair<const char*, std::optional<Rows>> cases[] = {
        {"x,\"a,b\",  y \r\n\r\n1,2,", Rows{{"x", "a,b", "y ", ""}, {"1", "2", ""}}},
        {R"("say ""hi""" ,,"")", Rows{{R"(say ""hi"")", "", "", ""}}},
        {R"("a"b,"c)", Rows{{R"("a"b)", R"("c)", ""}}},
        {",,,\n   ", Rows{}},
        {"\r\n\n", std::nullopt},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CsvUtil::LoadCsv(text), rows) << text;

    // The empty field that ends each row does not become a column of its own.
    EXPECT_EQ(CsvUtil::Row2Column(*CsvUtil::LoadCsv("a,b\nc,d")), (Rows{{"a", "c"}, {"b", "d"}}));
    // Tab-separated text keeps its leading space, gets no extra field, and keeps a row whose
    // fields are all empty.
    EXPECT_EQ(TsvUtil::LoadTsv(" a\t\tb\n\t"), (Rows{{" a", "", "b"},
                                                     {
                                                         "",
                                                         "",
                                                     }}));
}

TEST(DateUtil, WeeksRunFromMondayToSunday) {
    // This Monday is followed by a new year within the same week. The fifteen days reach the
    // Monday two weeks on, and dividing by 7 tells the weeks apart.
    const DateTime monday(2026, 12, 28);
    for (int first = 0; first < 15; ++first) {
        for (int second = 0; second < 15; ++second) {
            // The 0.99 puts this moment late in its day, so a comparison by elapsed time instead
            // of by date would fail.
            const DateTime start = monday.AddDays(first + 0.99);
            const DateTime end = monday.AddDays(second);
            EXPECT_EQ(DateUtil::IsSameWeek(start, end), first / 7 == second / 7) << first << ", " << second;
            EXPECT_EQ(DateUtil::IsSameDay(start, end), first == second);
        }
    }
    EXPECT_FALSE(DateUtil::IsSameWeek(DateTime(), monday));
}

TEST(EmailUtil, TheSubjectAndBodyCannotAddFields) {
    // Static, so that the lambda below can write to it without capturing anything.
    static std::string opened;
    Browser::UseOpener([](std::string_view url) { opened = url; });
    EmailUtil::Send("help@example.org", "Hi there&cc=x", "a\n#b");
    // Left unescaped, the & in the subject would begin a further field of the link.
    EXPECT_EQ(opened, "mailto:help@example.org?subject=Hi%20there%26cc%3Dx&body=a%0A%23b");
}

TEST(StringExtension, WorksOnCharactersAndToleratesBadInput) {
    using namespace StringExtension;
    const std::pair<std::string, const char*> cases[] = {
        {Cut("abc", 10), "abc"},
        {Cut("äöü", 2), "äö"},
        {Cut("abc", -1), ""},
        {CutLast("äöü", 2), "öü"},
        {CutLast("abc", 10), "abc"},
        {CutLast("abc", -1), ""},
        {Reverse("a骰b"), "b骰a"},
        {UppercaseFirst("pip pip"), "Pip pip"},
        {ReplaceIgnoreCase("CAT cat Cat", "Cat", "dog"), "dog dog Cat"},
        {Format("{1}-{0}", 1, "b"), "b-1"},
        {Format("{0} {1}", 1), "{0} {1}"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);

    EXPECT_EQ(ToInt(" +12 ", -1), 12);
    // The whole text has to be one number in range, apart from spaces around it; anything else
    // gives the fallback.
    for (const char* text : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_EQ(ToInt(text, -7), -7) << text;
    EXPECT_EQ(ToFloat("nan", -7), -7);
    EXPECT_TRUE(HasChinese("a骰"));
    EXPECT_FALSE(HasChinese("aäあ"));
    EXPECT_TRUE(Match("level 12", R"(\d+$)"));

    std::vector<std::string> words = {"bb", "ä", "ab"};
    std::ranges::sort(words, StringLengthComparer());
    // Shorter words come first, counted in characters, so "ä" with its two bytes precedes "ab".
    // Equal lengths are ordered by their text.
    EXPECT_THAT(words, testing::ElementsAre("ä", "ab", "bb"));
}

TEST(StringExtension, TellsWholeCharactersFromBytesThatAreNone) {
    // Among these are characters of two, three and four bytes, each complete.
    for (const char* text : {"", "Pip", "caf\xC3\xA9", "\xE3\x81\x95", "\xF0\x9F\x8E\xB2", "a\nb"}) {
        EXPECT_TRUE(StringExtension::IsValidUtf8(text)) << text;
    }
    // A lone continuation, a cut character, an overlong form, a surrogate, and past the last code point.
    for (const char* text : {"\x80", "caf\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(StringExtension::IsValidUtf8(text)) << text;
    }
}

TEST(TypeExtension, NamesTypesAndEnumerators) {
    struct Local {
        enum class Side { Down, Up };
    };
    // An empty name gives the first enumerator, whereas an unknown one throws, and case matters.
    EXPECT_EQ(ToEnum<Local::Side>(""), Local::Side::Down);
    EXPECT_EQ(ToEnum<Local::Side>("Up"), Local::Side::Up);
    EXPECT_THROW(ToEnum<Local::Side>("up"), std::invalid_argument);

    const std::exception& error = std::out_of_range("");
    // Through the reference to the base, typeid yields the type of the object itself. The match is
    // exact, so the base class does not count.
    EXPECT_TRUE(TypeExtension::IsTypeof<std::out_of_range>(typeid(error)));
    EXPECT_TRUE(TypeExtension::IsNotTypeof<std::exception>(typeid(error)));
}

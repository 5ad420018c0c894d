/*
 * Each test writes CSV text to a temporary file and reads it into Row objects, whose Fields method
 * ties column names to members. The first line of a table is skipped, the second names the
 * columns, the third gives their types, and the rows follow. Some bad cells cost just that cell,
 * which keeps its default, while others cost the whole row.
 */
#include <gmock/gmock.h>

#include "app/config/CsvSerializer.h"
#include "engine/core/Files.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::StartsWith;

class CsvSerializerTest : public testing::Test {
protected:
    enum class Shape { Round, Square };

    struct Row {
        static constexpr std::string_view kTypeName = "RowBean";

        // Defaults other than zero let a test tell a member left alone from one that was read as
        // 0.
        int count = 7;
        float speed = 7;
        uint8_t small = 7;
        std::string name;
        std::vector<int> ids;
        std::vector<Shape> shapes;

        void Fields(auto&& field) {
            field("count", count);
            field("speed", speed);
            field("small", small);
            field("name", name);
            field("ids", ids);
            field("shapes", shapes);
        }
    };

    std::optional<std::vector<Row>> Read(std::string_view text) {
        Files::Write(folder.Path() / "table.csv", text);
        return CsvSerializer::Deserialize<Row>(folder.Path() / "table.csv");
    }

    TemporaryFolder folder;
    LogCapture log;
};

TEST_F(CsvSerializerTest, ReadsColumnsByName) {
    // The column without a name is passed over, and so is the row of bare commas. Spaces around a
    // quoted cell are dropped, but the unquoted "c " keeps its own.
    const auto rows = Read(
                          "\r\nname,,ids,count,shapes\r\nstring,,int[],int,Shape[]\r\n"
                          " \"a,b\" ,note,1|2|3,-4,Square|0\r\n,,,\r\n"
                          "c ,,,,Round\r\n")
                          .value();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "a,b");
    EXPECT_THAT(rows[0].ids, ElementsAre(1, 2, 3));
    EXPECT_EQ(rows[0].count, -4);
    // An enum cell may hold names or numbers, so Square|0 gives Square and then Round.
    EXPECT_THAT(rows[0].shapes, ElementsAre(Shape::Square, Shape::Round));
    EXPECT_EQ(rows[1].name, "c ");
    // An empty int[] cell gives a list with one 0, not an empty list, just as an empty int cell
    // gives 0.
    EXPECT_THAT(rows[1].ids, ElementsAre(0));
    EXPECT_EQ(rows[1].count, 0);
    EXPECT_THAT(log.lines, ElementsAre());

    // No header at all gives no value, whereas a header without rows gives an empty list.
    EXPECT_FALSE(Read(""));
    EXPECT_TRUE(Read("notes\ncount\nint\n").value().empty());
}

TEST_F(CsvSerializerTest, ABadCellKeepsItsDefault) {
    // Empty text is no float, so speed keeps 7 while the rest of the row is still read.
    const auto rows = Read("notes\nspeed,count\nfloat,Int32\n,3").value();
    EXPECT_EQ(rows.at(0).speed, 7);
    EXPECT_EQ(rows.at(0).count, 3);
    const char* rule = "-------- Convert filed error --------------";
    EXPECT_THAT(log.lines, ElementsAre(rule, testing::_, "typeName:float, value:", rule));

    // The largest byte is 255, so 256 must be refused and not wrapped to 0.
    EXPECT_FALSE(CsvSerializer::ConvertFileds("byte", "256"));
    EXPECT_FALSE(CsvSerializer::ConvertFileds("RareEnum", "RARE_MYTHIC"));
    EXPECT_FALSE(CsvSerializer::ConvertFileds("Colour", "1"));
    EXPECT_THAT(log.lines, testing::Contains("can't find type :Colour"));
}

TEST_F(CsvSerializerTest, ABadRowIsSkipped) {
    // In turn: a column that Row lacks, one cell for three columns, an int too large for uint8_t,
    // and a float column for an int member.
    for (const char* table :
         {"\ncolour\nint\n1", "\ncount,name,ids\nint,string,int[]\n1", "\nsmall\nint\n256", "\ncount\nfloat\n1.5"}) {
        log.lines.clear();
        EXPECT_TRUE(Read(table).value().empty()) << table;
        EXPECT_THAT(log.lines, ElementsAre(StartsWith(">> [CsvSerializer] [Deserialize] Deserialize Fail. ")));
    }
}

/*
 * Pins down how records are turned into bytes or text and back. A record lists its fields through
 * a `Fields` template, which hands each name and member to whatever visitor it is given. The tests
 * cover a full round trip, the exact stored bytes, reading between two versions of one record, and
 * input that is cut short or altered. The stored form is a contract with existing saves, so a
 * failure there means that old data would no longer be read.
 */
#include <gmock/gmock.h>

#include "app/number/BigInt.h"
#include "app/serialize/DiceSerialUnit.h"
#include "app/serialize/SerializeUtil.h"
#include "engine/core/DateTime.h"

namespace {

// Holds one field of each kind that the serializer must handle, from plain values to nested
// containers, an optional, a shared pointer and a variant.
struct SampleRecord {
    static constexpr std::string_view kTypeName = "SampleRecord";

    std::string name;
    bool flag = false;
    std::array<float, 2> pair{};
    // Not empty by default, so a test can tell a field that was left alone from one that was read
    // as empty.
    std::vector<bool> claimed = {true};
    std::map<DiceEnum, std::vector<DiceSerialUnit>> dice;
    std::optional<DateTime> lastLogin;
    std::shared_ptr<DiceSerialUnit> dragged;
    std::variant<std::monostate, int64_t, BigInt> score;

    void Fields(auto&& field) {
        field("name", name);
        field("flag", flag);
        field("pair", pair);
        field("claimed", claimed);
        field("dice", dice);
        field("lastLogin", lastLogin);
        field("dragged", dragged);
        field("score", score);
    }
};

// The same record as an earlier version of the game knew it.
struct OlderSampleRecord {
    // The type name is the same as the newer record's on purpose: it is written into the data, and
    // reading checks it.
    static constexpr std::string_view kTypeName = "SampleRecord";

    std::string name;

    void Fields(auto&& field) { field("name", name); }
};

SampleRecord FullSampleRecord() {
    // The values are matched to the members by position, so a new member has to be added in the
    // same place here.
    return {"Pip",
            true,
            {1.5f, -2},
            {false, true},
            {{DiceEnum::DICE_ICE, {{3, DiceEnum::DICE_ICE, 14}}}},
            DateTime(2027, 1, 6, 12),
            std::make_shared<DiceSerialUnit>(DiceSerialUnit{7}),
            BigInt("-123456789012345678901234567890")};
}

}  // namespace

TEST(SerializeUtil, KeepsEveryKindOfField) {
    const std::string text = SerializeUtil::SerializeToString(FullSampleRecord());
    const auto read = SerializeUtil::DeserializeString<SampleRecord>(text);

    EXPECT_EQ(read.name, "Pip");
    EXPECT_TRUE(read.flag);
    EXPECT_THAT(read.pair, testing::ElementsAre(1.5f, -2));
    EXPECT_THAT(read.claimed, testing::ElementsAre(false, true));
    EXPECT_EQ(read.dice.at(DiceEnum::DICE_ICE).at(0).stationPos, 14);
    EXPECT_EQ(read.lastLogin.value().ToString(), "2027-01-06 12:00:00");
    EXPECT_EQ(read.dragged->mergeLv, 7);
    EXPECT_EQ(std::get<BigInt>(read.score).ToString(), "-123456789012345678901234567890");
    // Writing the result again must give the same text, which also covers the parts not compared
    // one by one above.
    EXPECT_EQ(SerializeUtil::SerializeToString(read), text);
}

// Players' saves are in this form.
TEST(SerializeUtil, TheStoredFormDoesNotChange) {
    using namespace std::string_literals;
    // Lengths are four bytes, lowest first: 12 for "SampleRecord" and 3 for "Pip". The field's own
    // name is not stored.
    std::string plain = "\1\1\x0c\0\0\0SampleRecord\1\3\0\0\0Pip"s;
    EXPECT_EQ(SerializeUtil::SerializeToBinary(OlderSampleRecord{"Pip"}, false), plain);
    // By default each byte is XORed with 0x6d; passing false leaves the bytes plain.
    for (char& byte : plain) byte ^= 0x6d;
    EXPECT_EQ(SerializeUtil::SerializeToBinary(OlderSampleRecord{"Pip"}), plain);
}

TEST(SerializeUtil, ReadsOlderRecordsButNotNewerOrForeignOnes) {
    using namespace SerializeUtil;
    const auto upgraded = Deserialize<SampleRecord>(SerializeToBinary(OlderSampleRecord{"Pip"}));
    EXPECT_EQ(upgraded.name, "Pip");
    // The older data ends before `claimed`, so that field keeps its default of {true}.
    EXPECT_THAT(upgraded.claimed, testing::ElementsAre(true));

    // The other way round fails: data with more fields than the reader knows is refused, not cut
    // down.
    EXPECT_THROW(Deserialize<OlderSampleRecord>(SerializeToBinary(SampleRecord())), std::runtime_error);
    EXPECT_THROW(Deserialize<SampleRecord>(SerializeToBinary(DiceSerialUnit())), std::runtime_error);
    EXPECT_THROW(DeserializeString<SampleRecord>("not Base64!"), std::runtime_error);
}

TEST(SerializeUtil, RefusesDamagedBytesWithoutBelievingTheirLengths) {
    using namespace SerializeUtil;
    const std::string bytes = SerializeToBinary(FullSampleRecord(), false);
    // Every cut, from no bytes to one byte short, must throw; so must a single extra byte at the
    // end.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Deserialize<SampleRecord>(bytes.substr(0, size), false), std::runtime_error) << size;
    }
    EXPECT_THROW(Deserialize<SampleRecord>(bytes + '\0', false), std::runtime_error);

    std::string hugeName = bytes;
    // Overwrites the four length bytes just before "Pip" with 0xffffffff, about 4.29 billion. The
    // length has to be compared with the data that is left before it is used.
    hugeName.replace(bytes.find("Pip") - sizeof(uint32_t), sizeof(uint32_t), "\xff\xff\xff\xff");
    EXPECT_THAT([&] { Deserialize<SampleRecord>(hugeName, false); },
                testing::ThrowsMessage<std::runtime_error>("a length exceeds the data"));
}

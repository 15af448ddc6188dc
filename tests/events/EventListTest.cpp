// The remote list of events: valid JSON with the three keys is read by key; anything else is read
// by position, and a list that breaks off switches on the table's first events.
#include "progression/EventHandler.h"

#include <gtest/gtest.h>

namespace {

// The ids, hours and tokens vectors run in parallel: index i in each belongs to the i-th entry
// expected. The failed flag stands for the whole list, so a case can expect both entries and a
// failure, as BrokenJsonBreaksOff does.
struct ListCase {
    const char* name;
    const char* text;
    std::vector<int32_t> ids;
    std::vector<int32_t> hours;
    std::vector<int32_t> tokens;
    bool failed;

    // GoogleTest finds this overload by argument-dependent lookup and prints the case's name;
    // without it a failure would show the struct's raw bytes.
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class EventList : public ::testing::TestWithParam<ListCase> {};

TEST_P(EventList, ReadsEachEntry) {
    const ListCase& c = GetParam();
    const EventHandler::ParsedList list = EventHandler::ParseEventList(c.text);
    std::vector<int32_t> ids, hours, tokens;
    // Splitting the entries into columns lets a mismatch name the field at fault, and a lost or
    // extra entry shows up as a difference in length.
    for (const EventConfigData& entry : list.entries) {
        ids.push_back(entry.id);
        hours.push_back(entry.hours);
        tokens.push_back(entry.tokensPerLevel);
    }
    EXPECT_EQ(ids, c.ids) << c.text;
    EXPECT_EQ(hours, c.hours) << c.text;
    EXPECT_EQ(tokens, c.tokens) << c.text;
    EXPECT_EQ(list.failed, c.failed) << c.text;
}

// In BrokenJsonBreaksOff the second object has no closing brace, so the text is not valid JSON:
// the entry 3, 5, 7 is kept, the one with just 2 and 9 is dropped, and failed is set. The
// generator at the end turns each name into part of a test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, EventList,
    ::testing::Values(
        ListCase{
            "KeysInAnyOrder",
            R"([{"tokensPerLevel": 10, "id": 4, "hours": 24}, {"hours":1,"tokensPerLevel":2,"id":5}])",
            {4, 5},
            {24, 1},
            {10, 2},
            false},
        ListCase{
            "SpacesAndLineBreaks",
            "[\n  {\n    \"id\" : 2 ,\n    \"hours\" : 96,\n    \"tokensPerLevel\" : 50\n  }\n]\n",
            {2},
            {96},
            {50},
            false},
        ListCase{"ExtraKeysAreLeftAlone",
                 R"([{"name": "Hot Dog", "id": 2, "hours": 3, "tokensPerLevel": 4}])",
                 {2},
                 {3},
                 {4},
                 false},
        ListCase{"ZeroTokensAndHoursAreRead",
                 R"([{"id": 1, "hours": 0, "tokensPerLevel": 0}])",
                 {1},
                 {0},
                 {0},
                 false},
        ListCase{"AnEmptyArray", "[]", {}, {}, {}, false},
        // Not the three keys: read by position, the first three values whatever their keys.
        ListCase{"AMissingKeyIsReadByPosition",
                 R"([{"id":3,"hours":5,"tokens":7}])",
                 {3},
                 {5},
                 {7},
                 false},
        ListCase{"AQuotedNumberIsReadByPosition",
                 R"([{"id":"3","hours":5,"tokensPerLevel":7}])",
                 {},
                 {},
                 {},
                 true},
        ListCase{"BrokenJsonBreaksOff",
                 R"([{"id": 3,"hours": 5,"tokensPerLevel": 7},{"id": 2,"hours": 9}])",
                 {3},
                 {5},
                 {7},
                 true},
        ListCase{"NoText", "", {}, {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

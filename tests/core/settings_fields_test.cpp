#include <gtest/gtest.h>

#include "case_name.h"

#include "control/settings_fields.h"

namespace {

struct FieldCase {
    const char* name;
    std::string bytes;
    std::optional<SettingsTexts> fields;
};

const SettingsTexts defaults{"Y", "150", "10", "100", "N"};

class FieldReading : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldReading, GivesTheFirstFiveFieldsOrFails) {
    EXPECT_EQ(readSettingsFields(GetParam().bytes), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FieldReading,
    testing::Values(
        FieldCase{"DefaultLine", "Y,150,10,100,N\r\n", defaults},
        FieldCase{"LastFieldAtEndOfFile", "Y,150,10,100,N", defaults},
        FieldCase{"FiveLinesOfLf", "Y\n150\n10\n100\nN\n", defaults},
        FieldCase{"FiveLinesOfCr", "Y\r150\r10\r100\rN\r", defaults},
        FieldCase{"BlanksBeforeFieldsSkipped", "  Y,  150, 10,100,   N\r\n", defaults},
        FieldCase{"BlanksAfterAFieldKept", "Y ,150,10,100,N", SettingsTexts{"Y ", "150", "10", "100", "N"}},
        FieldCase{"SixthFieldIgnored", "Y,150,10,100,N,Y\r\n", defaults},
        FieldCase{"SecondLineIgnored", "Y,150,10,100,N\r\nx,y\r\n", defaults},
        FieldCase{"QuotedFieldKeepsItsComma", "Y,\"1,5\",10,100,N\r\n", SettingsTexts{"Y", "1,5", "10", "100", "N"}},
        FieldCase{"TextAfterClosingQuoteDropped", "\"Y\"z,150,10,100,N", defaults},
        FieldCase{"TwoSeparatorsGiveAnEmptyField", "Y,,10,100,N", SettingsTexts{"Y", "", "10", "100", "N"}},
        FieldCase{"EmptyLineGivesAnEmptyField", "Y\r\n\r\n10\r\n100\r\nN", SettingsTexts{"Y", "", "10", "100", "N"}},
        FieldCase{"FourFieldsFail", "Y,150,10,100\r\n", std::nullopt},
        FieldCase{"TrailingCommaIsNoFifthField", "Y,150,10,100,", std::nullopt},
        FieldCase{"EmptyFileFails", "", std::nullopt},
        FieldCase{"UnclosedQuoteRunsToTheEnd", "\"Y,150,10,100,N", std::nullopt}),
    CaseName{});

TEST(SettingsLine, JoinsTheTextsWithCommasAndEndsWithCrLf) {
    EXPECT_EQ(settingsLine(defaults), "Y,150,10,100,N\r\n");
    EXPECT_EQ(settingsLine(defaults).size(), 16u);
    EXPECT_EQ(settingsLine({"y", "200", "30", "50", ""}), "y,200,30,50,\r\n");
}

// A comma in a box used to shift every later field at the next start.
TEST(SettingsLine, QuotesATextHoldingACommaSoItReadsBackTheSame) {
    const SettingsTexts texts{"Y", "1,5", "10", "100", "N,Y"};
    EXPECT_EQ(settingsLine(texts), "Y,\"1,5\",10,100,\"N,Y\"\r\n");
    EXPECT_EQ(readSettingsFields(settingsLine(texts)), texts);
}

}  // namespace

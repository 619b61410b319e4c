// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "case_name.h"

#include "files/settings_fields.h"

namespace {

// Checks the settings text in both directions: readSettingsFields turns file bytes into the first
// five fields or nullopt, and settingsLine joins five texts into one CRLF-ended line. The two must
// agree, so a line written from the boxes reads back with the same meaning. The last suite checks
// that settingsLine keeps the line within the reader's 4096 bytes by shortening the longest texts,
// without turning any of them into a text that reads differently.
struct FieldCase {
    const char* name;
    std::string bytes;
    std::optional<SettingsTexts> fields;
};

// Expected fields for every case whose bytes spell this same line, however its fields are
// separated or padded.
const SettingsTexts defaults{"Y", "150", "10", "100", "N"};

// Runs once per FieldCase, labelled by its name through CaseName; an empty optional in fields
// means the bytes must fail to read.
class FieldReading : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldReading, GivesTheFirstFiveFieldsOrFails) {
    EXPECT_EQ(readSettingsFields(GetParam().bytes), GetParam().fields);
}

// A field ends at a comma, CR, LF or CRLF, and the end of the file closes the fifth. Blanks before
// a field are skipped and blanks after it are kept. Double quotes protect a comma and drop
// whatever follows the closing quote. Fewer than five fields fail, so a trailing comma gives only
// four, and an unclosed quote swallows the rest.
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
        FieldCase{"QuotedFieldKeepsItsComma", "Y,\"1,5\",10,100,N\r\n",
                  SettingsTexts{"Y", "1,5", "10", "100", "N"}},
        FieldCase{"TextAfterClosingQuoteDropped", "\"Y\"z,150,10,100,N", defaults},
        FieldCase{"TwoSeparatorsGiveAnEmptyField", "Y,,10,100,N", SettingsTexts{"Y", "", "10", "100", "N"}},
        FieldCase{"EmptyLineGivesAnEmptyField", "Y\r\n\r\n10\r\n100\r\nN",
                  SettingsTexts{"Y", "", "10", "100", "N"}},
        FieldCase{"FourFieldsFail", "Y,150,10,100\r\n", std::nullopt},
        FieldCase{"TrailingCommaIsNoFifthField", "Y,150,10,100,", std::nullopt},
        FieldCase{"EmptyFileFails", "", std::nullopt},
        FieldCase{"UnclosedQuoteRunsToTheEnd", "\"Y,150,10,100,N", std::nullopt}),
    CaseName{});

// An empty text still gets its comma, so an empty fifth text leaves the line ending in a comma
// before CRLF.
TEST(SettingsLine, JoinsTheTextsWithCommasAndEndsWithCrLf) {
    EXPECT_EQ(settingsLine(defaults), "Y,150,10,100,N\r\n");
    EXPECT_EQ(settingsLine({"y", "200", "30", "50", ""}), "y,200,30,50,\r\n");
}

// One set of texts per case, with the exact line settingsLine must write and the fields the reader
// must give back; those differ from the texts wherever a double quote had to become a single one.
struct LineCase {
    const char* name;
    SettingsTexts texts;  // in the boxes when the game ends
    std::string line;     // written
    SettingsTexts readBack;
};

// In these cases a text is wrapped in double quotes when it holds a comma or a line end or starts
// with a blank. Its double quotes become single quotes when it is wrapped or starts with one. Any
// other text, such as a"b or N", keeps its bytes.
class SettingsLineCases : public testing::TestWithParam<LineCase> {};

TEST_P(SettingsLineCases, WritesALineThatReadsBackAsFiveFieldsOfTheSameMeaning) {
    EXPECT_EQ(settingsLine(GetParam().texts), GetParam().line);
    EXPECT_EQ(readSettingsFields(GetParam().line), GetParam().readBack);
}

// Each of these texts once shifted, reset or changed a field at the next
// start. Texts that read back as they are keep the bytes they always had.
INSTANTIATE_TEST_SUITE_P(
    BoxTexts, SettingsLineCases,
    testing::Values(LineCase{"CommaQuoted",
                             {"Y", "1,5", "10", "100", "N,Y"},
                             "Y,\"1,5\",10,100,\"N,Y\"\r\n",
                             {"Y", "1,5", "10", "100", "N,Y"}},
                    LineCase{"QuoteInsideABareTextKept",
                             {"a\"b", "150", "10", "100", "N\""},
                             "a\"b,150,10,100,N\"\r\n",
                             {"a\"b", "150", "10", "100", "N\""}},
                    LineCase{"BlanksAfterATextKept",
                             {"Y ", "150", "10", "100", "N"},
                             "Y ,150,10,100,N\r\n",
                             {"Y ", "150", "10", "100", "N"}},
                    LineCase{"QuoteAndCommaNoLongerShiftTheFields",
                             {"Y", "a\"b,c", "10", "100", "N"},
                             "Y,\"a'b,c\",10,100,N\r\n",
                             {"Y", "a'b,c", "10", "100", "N"}},
                    LineCase{"LeadingQuoteNoLongerSwallowsTheLine",
                             {"\"N", "150", "10", "100", "N"},
                             "'N,150,10,100,N\r\n",
                             {"'N", "150", "10", "100", "N"}},
                    LineCase{"QuotedFlagStaysOff",
                             {"Y", "150", "10", "100", "\"y\""},
                             "Y,150,10,100,'y'\r\n",
                             {"Y", "150", "10", "100", "'y'"}},
                    LineCase{"LoneQuoteStaysOnItsLine",
                             {"N", "200", "20", "60", "\""},
                             "N,200,20,60,'\r\n",
                             {"N", "200", "20", "60", "'"}},
                    LineCase{"LeadingBlankKept",
                             {" Y", " 150", "10", "100", "N"},
                             "\" Y\",\" 150\",10,100,N\r\n",
                             {" Y", " 150", "10", "100", "N"}},
                    LineCase{"LineEndsInsideATextKept",
                             {"Y\r\n", "150", "10", "100", "\nN"},
                             "\"Y\r\n\",150,10,100,\"\nN\"\r\n",
                             {"Y\r\n", "150", "10", "100", "\nN"}},
                    LineCase{"LineEndAndQuote",
                             {"Y", "150", "10", "100", "\"\r\n"},
                             "Y,150,10,100,\"'\r\n\"\r\n",
                             {"Y", "150", "10", "100", "'\r\n"}},
                    LineCase{"EmptyTexts", {"", "", "", "", ""}, ",,,,\r\n", {"", "", "", "", ""}}),
    CaseName{});

// Texts too long for one line, with the fields the reader must give back once settingsLine has
// shortened them.
struct BoundCase {
    const char* name;
    SettingsTexts texts;
    SettingsTexts readBack;
};

class LinePastTheBound : public testing::TestWithParam<BoundCase> {};

// Texts typed past the reader's 4096 bytes: the longest are shortened until
// the line fits, each keeping what it means to the game.
TEST_P(LinePastTheBound, ShortensTheLongestTextsUntilItFits) {
    const std::string line = settingsLine(GetParam().texts);
    EXPECT_LE(line.size(), 4096u);
    EXPECT_EQ(readSettingsFields(line), GetParam().readBack);
}

// 5000 bytes, longer by itself than the whole bound.
const std::string manyN(5000, 'N');
// Each é is two bytes in UTF-8, so this text is 6000 bytes and its characters start at even
// offsets.
const std::string accents = [] {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "\u00e9";
    return text;
}();

// A long first flag is cut to 4081 bytes because the rest of the line, ,150,10,100,Y and CRLF,
// takes 15; that fills 4096 exactly. Of 3000 a and 2500 b, only the a's are cut, down to 1582.
// Long speeds become the speeds they give, 180 and 30, and the line then fits, so the 2000 sevens
// stay. A cut at 4081 would split an é, so the accents stop at 4080. In the last case, fitting
// would leave the flag as just "Y", so it is emptied instead.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, LinePastTheBound,
    testing::Values(BoundCase{"LongFlagCutByWhatIsTooMuch",
                              {manyN, "150", "10", "100", "Y"},
                              {manyN.substr(0, 4096 - 15), "150", "10", "100", "Y"}},
                    BoundCase{"TwoLongFlagsTheLongerCutFirst",
                              {std::string(3000, 'a'), "150", "10", "100", std::string(2500, 'b')},
                              {std::string(4096 - 2514, 'a'), "150", "10", "100", std::string(2500, 'b')}},
                    BoundCase{"LongSpeedsBecomeTheSpeedTheyGive",
                              {"Y", std::string(3000, '0') + "180", std::string(3000, '9'),
                               std::string(2000, '7'), "N"},
                              {"Y", "180", "30", std::string(2000, '7'), "N"}},
                    BoundCase{"LongSpeedThatIsNoNumberStaysNone",
                              {"N", "150", std::string(5000, 'x'), "100", "N"},
                              {"N", "150", "", "100", "N"}},
                    BoundCase{"CutAtACharactersStart",
                              {accents, "150", "10", "100", "N"},
                              {accents.substr(0, 4096 - 15 - 1), "150", "10", "100", "N"}},
                    // Cut to its "Y", the talking flag would turn on.
                    BoundCase{"FlagNeverCutToOneByte",
                              {"Y" + std::string(4199, 'x'), "150", "10", "100", std::string(4081, 'n')},
                              {"", "150", "10", "100", std::string(4081, 'n')}}),
    CaseName{});

}  // namespace

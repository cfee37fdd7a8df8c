/*
 * Feeds byte strings to parseCsv and compares the outcome with written-out values. The parser
 * answers with a variant holding either a CsvFile or a FileProblem, so good inputs and refused
 * ones run through two parameterised suites that first assert which alternative came back. Plain
 * tests between them cover csvLine, its round trip through the parser, and the lookup of columns
 * by heading.
 */
#include "exchange/csv_file.h"

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

struct ParseCase {
    const char* name;
    QByteArray bytes;
    QStringList header;
    std::vector<CsvRecord> records;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. It makes a failing case print its name instead of a dump of its bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParseTest, GivesEachRecordWithTheLineItStartsOn)
{
    const auto parsed = parseCsv(GetParam().bytes);
    // The streamed message is evaluated only on failure, so std::get<FileProblem> does not throw
    // when the parse succeeded.
    ASSERT_TRUE(std::holds_alternative<CsvFile>(parsed)) << problemText(std::get<FileProblem>(parsed)).toStdString();
    const CsvFile& file = std::get<CsvFile>(parsed);
    EXPECT_EQ(file.header, GetParam().header);
    // Must stay an ASSERT: the loop indexes both vectors by i.
    ASSERT_EQ(file.records.size(), GetParam().records.size());
    for (std::size_t i = 0; i < file.records.size(); ++i) {
        EXPECT_EQ(file.records[i].line, GetParam().records[i].line) << "record " << i;
        EXPECT_EQ(file.records[i].fields, GetParam().records[i].fields) << "record " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvParseTest,
    ::testing::Values(
        ParseCase{"LineFeeds", "a,b\n1,2\n", {"a", "b"}, {{2, {"1", "2"}}}},
        ParseCase{
            "CarriageReturnsAndNoLastLineEnd", "a,b\r\n1,2\r\n3,4", {"a", "b"}, {{2, {"1", "2"}}, {3, {"3", "4"}}}},
        ParseCase{"QuotedCommaAndDoubledQuote",
                  "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n",
                  {"a", "b"},
                  {{2, {"x, y", "say \"hi\""}}}},
        ParseCase{"LineBreakInsideQuotes",
                  "a,b\n\"one\ntwo\",2\n3,4\n",
                  {"a", "b"},
                  {{2, {"one\ntwo", "2"}}, {4, {"3", "4"}}}},
        ParseCase{"BlankLinesPassedOver", "a\n\n1\r\n\r\n2\n", {"a"}, {{3, {"1"}}, {5, {"2"}}}},
        ParseCase{"ByteOrderMarkAndUtf8", "\xEF\xBB\xBFteam\nK\xC3\xB6ln\n", {"team"}, {{2, {QStringLiteral("Köln")}}}},
        ParseCase{"SemicolonsKeepTheirCommas", "a;b\n-2,5;\"x;y\"\n", {"a", "b"}, {{2, {"-2,5", "x;y"}}}},
        ParseCase{"TabsAfterByteOrderMark",
                  "\xEF\xBB\xBF"
                  "a\tb\n1,5\t2\n",
                  {"a", "b"},
                  {{2, {"1,5", "2"}}}},
        ParseCase{"SeparatorInsideAQuotedHeadingNotCounted", "\"a;b;c\",d\n1,2\n", {"a;b;c", "d"}, {{2, {"1", "2"}}}},
        ParseCase{"EmptyHeadingsMayRepeat", "a,,\n1,,\n", {"a", "", ""}, {{2, {"1", "", ""}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(csvLine({"plain", "a,b", "say \"hi\"", "two\nlines", " padded", "", "-3.5"}),
              QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded\",,-3.5\r\n"));
    // Four headings match the four awkward fields.
    const QStringList awkward = {"a,b", "say \"hi\"", "two\r\nlines", " padded "};
    const auto back = parseCsv(csvLine({"h1", "h2", "h3", "h4"}) + csvLine(awkward));
    EXPECT_EQ(std::get<CsvFile>(back).records.front().fields, awkward);
}

TEST(CsvFileTest, ColumnsAreFoundByHeadingWithoutRegardToCase)
{
    const CsvFile file = std::get<CsvFile>(parseCsv(" Week ,AWAY,home\n"));
    // column() counts from 0, while the columns in a FileProblem count from 1.
    EXPECT_EQ(file.column(QStringLiteral("week")), 0);
    EXPECT_EQ(file.column(QStringLiteral("Away")), 1);
    EXPECT_EQ(file.column(QStringLiteral("covered")), std::nullopt);
}

struct ProblemCase {
    const char* name;
    QByteArray bytes;
    FileProblem problem;
};

void PrintTo(const ProblemCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(CsvProblemTest, IsPlacedAtItsLineAndColumn)
{
    const auto parsed = parseCsv(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<FileProblem>(parsed));
    const FileProblem& problem = std::get<FileProblem>(parsed);
    EXPECT_EQ(problem.line, GetParam().problem.line);
    EXPECT_EQ(problem.column, GetParam().problem.column);
    EXPECT_TRUE(problem.text.startsWith(GetParam().problem.text)) << problem.text.toStdString();
}

// For a quoting or heading problem the column is the field's number, and an unclosed quote is
// placed where it opens, not where the input ends. For bad UTF-8 it is the position in the line:
// in "1,2\xC3" that is 4, though the field is the second. NulByte passes its size of 7 because a
// QByteArray made from a bare literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvProblemTest,
    ::testing::Values(ProblemCase{"Empty", "", {1, 0, "the file is empty"}},
                      ProblemCase{"OnlyBlankLines", "\r\n\n", {1, 0, "the file is empty"}},
                      ProblemCase{"UnclosedQuote", "a,b\n1,\"2\n3,4\n", {2, 2, "a quoted field is not closed"}},
                      ProblemCase{"TextAfterClosingQuote", "a,b\n1,2\n\"3\"x,4\n", {3, 1, "a quote stands"}},
                      ProblemCase{"Latin1Byte", "a,b\n1,2\n\xE9t\xE9,4\n", {3, 1, "the file is not UTF-8 text"}},
                      ProblemCase{"TruncatedSequence", "a,b\n1,2\xC3", {2, 4, "the file is not UTF-8 text"}},
                      ProblemCase{"Overlong", "a,b\n\xC0\xAF", {2, 1, "the file is not UTF-8 text"}},
                      ProblemCase{"NulByte", QByteArray("a,b\n1,\0", 7), {2, 3, "the file is not UTF-8 text"}},
                      ProblemCase{"RepeatedHeading",
                                  "\nweek;away;home; Away \n1;Jets;Bills;x\n",
                                  {2, 4, "the header row names the column \"Away\" twice (also column 2)."}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange

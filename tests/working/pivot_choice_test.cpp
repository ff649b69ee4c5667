// The pivot a teacher picks in a column: a unit where there is one, else the entry of fewest
// digits written, the upper one on ties.
#include "textbook_elimination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<const char*> column; // from the first row down
    std::size_t pivot;               // the row counted from 0; the size when there is none
};

RationalMatrix column_matrix(const std::vector<const char*>& column) {
    RationalMatrix m;
    for (const char* entry : column) {
        mpq_class x(entry);
        x.canonicalize();
        m.push_back({x});
    }
    return m;
}

TEST(PivotChoice, TakesAUnitElseTheFewestDigitsWritten) {
    const Case cases[] = {
        {"the entry itself when it is a unit", {"-1", "1"}, 0},
        {"a lower unit before fewer digits", {"12", "5", "-1"}, 2},
        {"one digit of 9 before two of -18", {"-18", "-9"}, 1},
        {"one digit of 9 before two of 10", {"10", "9"}, 1},
        {"two digits of 99 before three of 100", {"100", "99"}, 1},
        {"numerator and denominator together", {"3/4", "123"}, 0},
        {"the upper one on a tie", {"3/4", "12"}, 0},
        {"zeros passed over", {"0", "0", "7"}, 2},
        {"none in a zero column", {"0", "0"}, 2},
    };
    for (const Case& c : cases) {
        const RationalMatrix m = column_matrix(c.column);
        EXPECT_EQ(choose_pivot(m, 0, 0, m.size() - 1), c.pivot) << c.name;
    }
}

} // namespace

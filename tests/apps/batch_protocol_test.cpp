// What a batch child sends to vantu-run comes back whole: numbers to the last bit, a
// NaN or an infinity stated as such (not a damaged message, which vantu-run would
// report as an abnormal end), paths and messages byte for byte; a cut message is
// refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "batch_protocol.h"

namespace vantu::app {
namespace {

TEST(BatchProtocol, EveryValueComesBackWhole) {
    BatchOutcome sent;
    sent.outcome.engineStatus = 0;
    sent.outcome.summary.status = 1;
    sent.outcome.summary.unitSystem = 2;
    sent.outcome.summary.tension = true;
    sent.outcome.summary.rows = {{4, 24.5, 0.1 + 0.2, true, 1234.5678901234567, 1e-300},
                                 {8, 24.5, std::numeric_limits<double>::quiet_NaN(), false,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}};
    sent.outcome.written = {"/tmp/caf\xe9 50%/pile.json", "/tmp/pile \"A\"\n.csv"};
    sent.messages = "WARNING - NO SOIL INFORMATION\r\n\\ at \xff\n";

    BatchOutcome got;
    ASSERT_TRUE(decodeOutcome(encodeOutcome(sent), got));
    EXPECT_EQ(got.outcome.engineStatus, 0);
    EXPECT_EQ(got.outcome.summary.status, 1);
    EXPECT_EQ(got.outcome.summary.unitSystem, 2);
    EXPECT_TRUE(got.outcome.summary.tension);
    ASSERT_EQ(got.outcome.summary.rows.size(), 2u);
    const SummaryRow& a = got.outcome.summary.rows[0];
    EXPECT_EQ(a.methodCode, 4);
    EXPECT_EQ(a.ultimate, 0.1 + 0.2);
    EXPECT_EQ(a.largestLoad, 1234.5678901234567);
    EXPECT_EQ(a.settlementAtLargest, 1e-300);
    EXPECT_TRUE(a.settlement);
    const SummaryRow& b = got.outcome.summary.rows[1];
    EXPECT_TRUE(std::isnan(b.ultimate));
    EXPECT_EQ(b.largestLoad, std::numeric_limits<double>::infinity());
    EXPECT_EQ(b.settlementAtLargest, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(got.outcome.written, sent.outcome.written);
    EXPECT_EQ(got.messages, sent.messages);
}

TEST(BatchProtocol, ACutMessageIsRefused) {
    BatchOutcome sent;
    sent.outcome.summary.rows = {{1, 10, 100, false, 0, 0}};
    const std::string text = encodeOutcome(sent);
    for (size_t length : {size_t{0}, size_t{1}, text.size() / 2, text.size() - 1}) {
        BatchOutcome got;
        EXPECT_FALSE(decodeOutcome(text.substr(0, length), got)) << length;
    }
}

}  // namespace
}  // namespace vantu::app

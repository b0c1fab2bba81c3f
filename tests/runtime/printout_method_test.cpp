/*
 * Checks how the printout method is chosen for receipts, daily reports and non-fiscal prints, and
 * how it is translated between texts, device codes and request fields.
 */
#include "runtime/printout_method.hpp"

#include <gtest/gtest.h>

namespace morw::alg {
namespace {

TEST(PrintoutMethod, DocumentsUseTheirOwnCodeUnlessOverridden) {
    PrintoutMethod method;
    method.setReceipt(2);
    method.setDailyReportInternal();
    EXPECT_EQ(method.forOnePrint(), 2);
    EXPECT_EQ(method.dailyReportForOnePrint(), 1);
    // 7 is not taken over; the answer is 0.
    EXPECT_EQ(method.applyNonFiscal(7), 0);

    method.setForOnePrint(0);
    EXPECT_EQ(method.forOnePrint(), 0);
    // The override of 0 still counts as one and decides the answer, but the 2 is stored and shows
    // once the override is cleared.
    EXPECT_EQ(method.applyNonFiscal(2), 0);
    method.clearForOnePrint();
    EXPECT_EQ(method.nonFiscalForOnePrint(), 2);
}

TEST(PrintoutMethod, ConvertsBetweenItsNumberings) {
    EXPECT_EQ(PrintoutMethod::fromText("INTERNAL"), 0);
    EXPECT_EQ(PrintoutMethod::fromText("PAPER"), 1);
    EXPECT_EQ(PrintoutMethod::fromText("paper"), -1);
    for (const auto& [method, code] : {std::pair{0, 1}, {1, 2}, {-1, 0}, {5, 0}}) {
        EXPECT_EQ(PrintoutMethod::toDeviceCode(method), code);
    }
    // 93 and 99 pass through unchanged; other unknown codes, such as 94, give -1.
    for (const auto& [code, method] : {std::pair{1, 0}, {2, 1}, {0, -1}, {93, 93}, {99, 99}, {94, -1}}) {
        EXPECT_EQ(PrintoutMethod::fromDeviceCode(code), method);
    }
}

TEST(PrintoutMethod, FieldIsOneForInternalZeroForPaperAndAbsentOtherwise) {
    struct Field {
        uint8_t id;
        std::string text;
        uint32_t value;
        uint8_t valid;
        bool operator==(const Field&) const = default;
    } field{'A', "old", 9, 1};
    // The order is receipt, daily report, non-fiscal. The receipt's 0 must wipe the whole field,
    // id included, so nothing of the previous one remains.
    const PrintoutMethod method(0, 1, 2);

    EXPECT_EQ(method.writeDailyReportTo(field), 1);
    EXPECT_EQ(field, (Field{'Z', "1", 1, 1}));
    EXPECT_EQ(method.writeNonFiscalTo(field), 2);
    EXPECT_EQ(field, (Field{'Z', "0", 0, 1}));
    EXPECT_EQ(method.writeReceiptTo(field), 0);
    EXPECT_EQ(field, (Field{0, "", 0, 0}));
}

}  // namespace
}  // namespace morw::alg

// examples/receipt.c as a program of its own, which reaches the driver through the shared library.

#include <sstream>

#include "api/sales/sales_fixture.hpp"
#include "devices/code_pages.hpp"
#include "devices/host_program.hpp"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

class ReceiptExample : public test::SalesTest, public testing::WithParamInterface<std::tuple<bool, sim::Link>> {
protected:
    bool runExample() {
        const auto [stx, link] = GetParam();
        stx ? device.becomeStxModel(30) : device.becomeEscModel(46);
        sales.wideRateTotals = true;
        server.emplace(device, link);
        return sim::runHostProgram(EXAMPLE_PROGRAM, *server);
    }
};

TEST_P(ReceiptExample, ClosesAReceiptWithADiscountAVoidAndTwoPayments) {
    EXPECT_TRUE(runExample());
    ASSERT_EQ(sales.ledger.closed().size(), 1U);
    const sim::Receipt& receipt = sales.ledger.closed().front();
    EXPECT_THAT(receipt.lines,
                ElementsAre(FieldsAre(sim::encode("Chleb żytni krojony"), 900, "2 x 4,50 C"),
                            FieldsAre(sim::encode("Jabłka grójeckie"), 498, "1,250 x 3,98 C"),
                            FieldsAre(sim::encode("Ser żółty Gouda"), 1152, "0,350 x 32,90 B"),
                            FieldsAre("RABAT", -150, _), FieldsAre(sim::encode("Świeca zapachowa"), 1299, _),
                            FieldsAre(sim::encode("STORNO Świeca zapachowa"), -1299, _)));
    EXPECT_THAT(receipt.payments, ElementsAre(FieldsAre("KARTA", 1000, _), FieldsAre(sim::encode("GOTÓWKA"), 2000, _),
                                              FieldsAre("RESZTA", -600, _)));

    std::ostringstream printout;
    printout << receipt;
    EXPECT_EQ(printout.str(), R"(--------------------------------------------
PARAGON FISKALNY
--------------------------------------------
Chleb żytni krojony
    2 x 4,50 C                          9,00
Jabłka grójeckie
    1,250 x 3,98 C                      4,98
Ser żółty Gouda
    0,350 x 32,90 B                    11,52
RABAT                                  -1,50
Świeca zapachowa
    1 x 12,99 A                        12,99
STORNO Świeca zapachowa
    1 x 12,99 A                       -12,99
--------------------------------------------
SUMA PLN                               24,00
KARTA                                  10,00
GOTÓWKA                                20,00
RESZTA                                  6,00
--------------------------------------------
)");
}

TEST_P(ReceiptExample, CancelsAReceiptWhoseDiscountFails) {
    device.next("LIS", sim::refuse(37));
    esc.next(80, sim::nak());
    EXPECT_FALSE(runExample());
    EXPECT_FALSE(sales.ledger.open());
    EXPECT_EQ(sales.ledger.cancelledCount(), 1);
    EXPECT_EQ(sales.ledger.closed().size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(EitherProtocolAndLink, ReceiptExample,
                         testing::Combine(testing::Bool(), testing::Values(sim::Link::Tcp, sim::Link::Serial)));

}  // namespace

/*
 * Calls the exports with nulls and other awkward arguments, then sends a null record to each code
 * in the command table that needs one. The cases of the first test run one after another on the
 * same driver state, so what one call changes is there for the next. A null must give the
 * function's failure value; for the other fills it is enough that nothing is thrown.
 */
#include "support/pointer_sweep.hpp"

#include "online_driver/command_table.hpp"
#include "online_driver/dispatcher.hpp"
#include "online_driver/driver_state.hpp"
#include "online_driver/printer_fixture.hpp"

namespace quorel {
namespace {

using test::sweep::casesOf;
using test::sweep::Fill;

/// Every export, as cmake/exports/Quorel.txt lists them: the test `lists` compares the two.
std::vector<test::sweep::Case> everyExport() {
    const std::vector<std::vector<test::sweep::Case>> families = {
        casesOf("qrel_init", &qrel_init),
        casesOf("qrel_drv_version", &qrel_drv_version),
        casesOf("qrel_prn_version", &qrel_prn_version),
        casesOf("qrel_enable_log", &qrel_enable_log),
        casesOf("qrel_disable_log", &qrel_disable_log),
        casesOf("qrel_log_msg", &qrel_log_msg),
        casesOf("qrel_open_serial", &qrel_open_serial),
        casesOf("qrel_open_serial_ex", &qrel_open_serial_ex),
        casesOf("qrel_open_tcpip", &qrel_open_tcpip),
        casesOf("qrel_open_tcpip_ex", &qrel_open_tcpip_ex),
        casesOf("qrel_close", &qrel_close),
        casesOf("qrel_ioctrl", &qrel_ioctrl),
        casesOf("qrel_get_last_error", &qrel_get_last_error),
        casesOf("qrel_auto_test", &qrel_auto_test),
    };
    std::vector<test::sweep::Case> cases;
    // Joins the families into one list in the order above, which is also the order of the calls.
    for (const auto& family : families) {
        cases.insert(cases.end(), family.begin(), family.end());
    }
    return cases;
}

/// What a null gives: the failure of each function, which for qrel_ioctrl is -1 and for most others 0. qrel_prn_version
/// returns 1 whatever happens.
int64_t failureOf(std::string_view name) {
    return name == "qrel_ioctrl" ? commandFailed : name == "qrel_prn_version" ? 1 : 0;
}

TEST_F(PrinterTest, EveryExportRefusesANullAndBearsLongTexts) {
    for (const test::sweep::Case& sweepCase : everyExport()) {
        SCOPED_TRACE(test::sweep::describe(sweepCase));
        if (!gDevice) {
            connect();  // an earlier call may have made a new device object
        }
        test::sweep::Result result;
        EXPECT_NO_THROW(result = sweepCase.call());
        // The result is tested first, as a case may come back without a value to compare.
        if (sweepCase.fill == Fill::Null && result) {
            EXPECT_EQ(*result, failureOf(sweepCase.name));
        }
    }
}

TEST_F(PrinterTest, EveryCodeWithARecordRefusesANullOne) {
    // Numbers without a command give a null pointer and are passed over, so the range may be wider
    // than the table.
    for (int code = 0; code < 1024; ++code) {
        const Command* command = findCommand(code);
        if (command != nullptr && command->needsRecord) {
            SCOPED_TRACE(code);
            EXPECT_EQ(qrel_ioctrl(code, nullptr, 0, checkAndFetch), commandFailed);
        }
    }
    // Read once, after all the codes. The flags ask for a status check and an error fetch, so an
    // empty result shows that a null record is refused before even those are sent.
    EXPECT_EQ(sent(), "");
}

}  // namespace
}  // namespace quorel

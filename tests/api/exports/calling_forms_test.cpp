/*
 * Checks that the s-prefixed calls in the table both return their code and leave the same code for
 * LastError. Each row gives one form a setup step, a succeeding call and a failing call, and the
 * loop runs them on a fresh connection in the order setup, failure, success, failure. The rows
 * share one text buffer and one number through captured references.
 */
#include <functional>

#include "api/sales/sales_fixture.hpp"

namespace test {
namespace {

using sim::bytes;

class CallingForms : public SalesTest {
protected:
    /// A display that shows one line of text on model 2.
    void connectDisplay() {
        connectEsc(2);
        esc.answer(86, bytes({0x04}));
        // A request with code 82 ends at a newline followed by ESC S, so the simulator has to read
        // up to that sequence to know where it stops.
        esc.accept(82, sim::RequestLength::until("\n\x1BS"));
    }

    TextBuffer<> text;
    int32_t number = 0;
};

TEST_F(CallingForms, EverySFormLeavesItsResultForLastError) {
    // A success is not 0 everywhere: sCharsInArticleName returns 3 for "ABC", and LastError must
    // repeat that 3.
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::function<int32_t()> succeed;
        int32_t success;
        std::function<int32_t()> fail;
        int32_t failure;
    } forms[] = {
        {"sDllVersion", [] {}, [&] { return sDllVersion(text); }, 0, [] { return sDllVersion(nullptr); }, 225},
        {"sDllAuthor", [] {}, [&] { return sDllAuthor(text); }, 0, [] { return sDllAuthor(nullptr); }, 225},
        {"sErrMessage", [] {}, [&] { return sErrMessage(0, text); }, 0, [&] { return sErrMessage(64, text); }, 64},
        {"sCharsInArticleName", [] {}, [] { return sCharsInArticleName("ABC"); }, 3,
         [] { return sCharsInArticleName(nullptr); }, 225},
        {"sDeviceName", [] {}, [&] { return sDeviceName(text); }, 0, [] { return sDeviceName(nullptr); }, 225},
        {"sReadClock", [&] { device.answer("XCR", "A250318143005"); }, [&] { return sReadClock(text); }, 0,
         [&] {
             // Queued inside the call because fail runs twice and next serves a single request;
             // the success in between gets the standing answer set by arrange.
             device.next("XCR", sim::refuse(37));
             return sReadClock(text);
         },
         37},
        {"sReadUniqueNumber", [&] { device.answer("FNR", "A1|BZAA1234567890"); },
         [&] { return sReadUniqueNumber(text); }, 0,
         [&] {
             device.next("FNR", sim::refuse(37));
             return sReadUniqueNumber(text);
         },
         37},
        {"sReadTotal", [&] { device.answer("SAR", "DAA1,50~B20000000,00;E21000000,01"); },
         [&] { return sReadTotal(text); }, 0, [] { return sReadTotal(nullptr); }, 225},
        {"sReadSelTotal", [&] { device.answer("SAR", "DAA1,50~B20000000,00;E21000000,01"); },
         [&] { return sReadSelTotal("A", text); }, 0, [&] { return sReadSelTotal("C", text); }, 23},
        {"sDisplayKX410", [&] { connectDisplay(); }, [] { return sDisplayKX410(1, "Chleb"); }, 0,
         [] { return sDisplayKX410(1, nullptr); }, 225},
        {"sReceiptItem", [] { ReceiptBegin(); },
         [&] { return sReceiptItem(1, "Ser", 1, 0, 1, 0, "szt.", 100, &number); }, 0,
         [&] { return sReceiptItem(1, nullptr, 1, 0, 1, 0, "szt.", 100, &number); }, 225},
        {"sFillPayment", [] { ReceiptBegin(); }, [] { return sFillPayment(2, "CZEK", 600, 100); }, 0,
         [] { return sFillPayment(0, "CZEK", 600, 100); }, 215},
        {"sFillLines", [] { ReceiptBegin(); }, [&] { return sFillLines(16, "1", &number); }, 0,
         [&] { return sFillLines(16, nullptr, &number); }, 225},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        connectStx(30);
        // Runs after connecting, since it may open a receipt on that link or, for the display row,
        // connect to another model instead.
        form.arrange();
        // A failure left unread, which the success must replace.
        form.fail();
        EXPECT_EQ(form.succeed(), form.success);
        EXPECT_EQ(LastError(), form.success);
        // Emptied after the success so that untouched can tell whether the failing call wrote to
        // it.
        text = {};
        EXPECT_EQ(form.fail(), form.failure);
        EXPECT_EQ(LastError(), form.failure);
        // An error's description is the one text that comes with a code other than 0.
        EXPECT_EQ(text.untouched(), form.name != std::string_view("sErrMessage"));
    }
}

}  // namespace
}  // namespace test

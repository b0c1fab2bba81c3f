/*
 * Checks how the two invoice-opening calls turn their arguments into traffic, text frames on STX
 * models and byte commands on ESC ones, and which code each failure gives. The fixture scripts the
 * answers that a successful opening needs. A test then connects, which sets the model and program
 * version, makes its call and takes the recorded traffic; taking empties the record, so each check
 * covers what was sent since the last one. Whether the driver holds an invoice open is read from a
 * call that it refuses anyway.
 */
#include <algorithm>

#include "api/api_fixture.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The arguments of `pInvoiceBeginEx`.
struct Invoice {
    const char* number = "FV/1";
    // Null is not the same as empty: a byte device gets thirteen zero bytes for null but
    // space-padded text otherwise, and an STX device gets a bare B field for an empty description.
    const char* description = nullptr;
    int32_t copies = 2;
    /// Seven texts for each party, the deadline and the form of payment.
    std::array<const char*, 16> texts{};

    // Unpacks the sixteen entries into separate arguments after the fixed signature value 1.
    // Entries that a test leaves out stay null.
    int32_t begin() const {
        return std::apply([&](auto... text) { return pInvoiceBeginEx(number, description, copies, 1, text...); },
                          texts);
    }
};

int32_t beginFor(const char* name, const char* nip = "") {
    return pInvoiceBegin("FV/1", name, "", "", "", "", "", nip);
}

// Resizing also cuts, so a text longer than `width` would lose its end without notice.
std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

class Invoices : public test::ApiTest {
protected:
    Invoices() {
        device.answer("LPC", "B0");
        // The lengths tell the simulated device where a request ends. For command 74 that is 20
        // bytes of number, 13 of description and one each for copies and signature: 35.
        esc.exchange(77, 20);
        esc.exchange(74, 35);
        esc.teach(78, {.first = "", .request = 240, .second = sim::ack});
        esc.teach(79, {.first = "", .request = 13, .second = sim::ack});
        // Command 76 has no fixed length: it ends at its sixteenth newline, and an empty text
        // still contributes one.
        const auto sixteenLines = [](std::string_view request) { return std::ranges::count(request, '\n') == 16; };
        esc.teach(76, {.first = "", .request = sixteenLines, .second = sim::ack});
    }

    /// Asks the driver alone, by a call that it refuses in either case.
    static bool invoiceIsOpen() { return NumberReport(2, 0, 0) == MORWICK_E_RECEIPT_OPEN; }
};

TEST_F(Invoices, StxBuyerEndsWithTheTaxNumber) {
    connectStx(30);
    EXPECT_EQ(pInvoiceBegin("FV/1", "Żuk"_cp1250.data(), "b", "", "d", "", "f", "123"), 0);
    EXPECT_THAT(takeFrames(),
                ElementsAre("LPC", "LOI|DAFV/1;C1;D1", "LTD|PAA~B~C~D~E~F~G~H;BA\xAFuk~Bb~C~Dd~E~Ff~GNIP: 123~H;C;D"));
    EXPECT_TRUE(invoiceIsOpen());
}

// The last filled line moves to G, unless it is the first. The issuer's i1, i2, i3 go to A, B and
// G, while the buyer's lone r1 stays in A. The seventh text is H.
TEST_F(Invoices, StxPartysLastLineAfterTheFirstBecomesItsClosingLine) {
    connectStx(30);
    EXPECT_EQ(
        (Invoice{.description = "copy",
                 .texts = {"i1", "i2", "i3", "", nullptr, "", "Ann", "r1", "", "", "", "", "", "Bob", "7 days", "cash"}}
             .begin()),
        0);
    EXPECT_THAT(takeFrames(), ElementsAre("LPC", "LOI|DAFV/1;Bcopy;C2;D1",
                                          "LTD|PAAi1~Bi2~C~D~E~F~Gi3~HAnn;BAr1~B~C~D~E~F~G~HBob;C7 days;Dcash"));

    // A further opening on the same connection sends YSR|R4 before LPC; the first one did not.
    EXPECT_EQ(Invoice{.description = ""}.begin(), 0);
    EXPECT_THAT(takeFrames(),
                ElementsAre("YSR|R4", "LPC", "LOI|DAFV/1;B;C2;D1", "LTD|PAA~B~C~D~E~F~G~H;BA~B~C~D~E~F~G~H;C;D"));
}

TEST_F(Invoices, StxFailureIsNeverTakenForSuccess) {
    const struct {
        std::string command;
        sim::Reply reply;
        int code;
        // Whether the driver counts an invoice as open afterwards: once LOI has been accepted it
        // does, even though LTD then fails.
        bool open;
    } cases[] = {
        {"LPC", "B7", 7, false},
        {"LPC", sim::refuse(37), 254, false},
        {"LPC", sim::silence(), 64, false},
        {"LOI", sim::refuse(37), 37, false},
        {"LOI", sim::refuse(512), 254, false},
        {"LOI", sim::silence(), 64, false},
        {"LTD", sim::refuse(38), 38, true},
        {"LTD", sim::corrupt(), 23, true},
    };
    // Reconnecting for each case keeps an invoice left open by one from changing the next. The
    // struck command must also be the last frame, so nothing follows a failure.
    for (const auto& [command, reply, code, open] : cases) {
        connectStx(30);
        device.next(command, reply);
        EXPECT_EQ(beginFor("a"), code) << command;
        EXPECT_THAT(takeFrames().back(), testing::StartsWith(command));
        EXPECT_EQ(invoiceIsOpen(), open) << command;
    }
}

TEST_F(Invoices, StxTextsAreJudgedBeforeAnythingIsSent) {
    connectStx(30);
    EXPECT_EQ(beginFor(nullptr), 225);
    EXPECT_EQ(beginFor("a", "1\x1F"), 244);
    EXPECT_EQ(beginFor(std::string(250, 'x').c_str()), 239);
    EXPECT_EQ(Invoice{.number = nullptr}.begin(), 225);
    EXPECT_EQ(Invoice{.number = "1\n"}.begin(), 244);
    EXPECT_EQ(Invoice{.description = "\x1E"}.begin(), 244);
    // Puts a control character in each position in turn, so that no text can slip past the check.
    for (size_t index = 0; index < 16; ++index) {
        Invoice invoice;
        invoice.texts[index] = "\x03";
        EXPECT_EQ(invoice.begin(), 244) << index;
    }
    EXPECT_THAT(takeFrames(), IsEmpty());
    EXPECT_EQ(beginFor(std::string(249, 'x').c_str()), 0);
    EXPECT_THAT(takeFrames().back(), HasSubstr(";BA" + std::string(249, 'x') + "~B"));
}

// The missing name would give 225 on a model with invoices; 240 shows that the model is judged
// first.
TEST_F(Invoices, SomeModelsHaveNone) {
    connectStx(35);
    EXPECT_EQ(beginFor(nullptr), 240);
    EXPECT_EQ(Invoice{}.begin(), 240);
    EXPECT_THAT(takeFrames(), IsEmpty());

    const struct {
        int model, version, simple, full;
    } cases[] = {{12, 1, 213, 213}, {11, 1, 0, 213}, {13, 3, 213, 213}, {14, 2, 0, 213},
                 {14, 3, 0, 0},     {16, 1, 0, 0},   {17, 1, 0, 213}};
    // Where a model takes both calls, the second meets the invoice opened by the first. An answer
    // of 0 lets it go on; 0x02 would give 200.
    esc.answer(95, bytes({0}));
    for (const auto& [model, version, simple, full] : cases) {
        connectEsc(model, version);
        EXPECT_EQ(beginFor("a"), simple) << model;
        EXPECT_EQ(Invoice{}.begin(), full) << model;
    }
}

TEST_F(Invoices, ByteBuyerGoesInFixedFieldsAndOnlyWhenGiven) {
    device.codePage = "CP852";
    connectEsc(11);
    const std::string longName(45, 'x');
    // Command 78 holds six fields of 40 bytes: the 45-letter name is cut to 40, and the third text
    // starts at byte 80. The number is cut to 20.
    EXPECT_EQ(pInvoiceBegin("ł234567890123456789012345"_cp1250.data(), longName.c_str(), "", "ą"_cp1250.data(), "", "",
                            "f", "123"),
              0);
    // This model gets the number converted, but not the buyer.
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{195}, EscRequest{77, "\x88" + std::string("2345678901234567890")},
                            EscRequest{78, padded(longName.substr(0, 40), 80) + padded("\xB9", 120) + padded("f", 40)},
                            EscRequest{79, padded("123", 13)}));

    esc.answer(95, bytes({0x02}));
    EXPECT_EQ(beginFor(""), 200);
    esc.answer(95, bytes({0}));
    // With an empty name and tax number the traffic ends at 77: neither 78 nor 79 is sent.
    EXPECT_EQ(beginFor(""), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(95, 95, 195, 77));

    connectEsc(15);
    EXPECT_EQ(beginFor("ą"_cp1250.data()), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{77, padded("FV/1", 20)}, EscRequest{78, padded("\xA5", 240)}));
}

TEST_F(Invoices, BytePartiesGoWholeAsSixteenLines) {
    connectEsc(15);
    Invoice invoice{.description = "duplicate"};
    std::array<std::string, 16> texts;
    std::string lines;
    // A different letter per line makes a swapped or missing text show; 42 characters is the
    // longest line accepted.
    for (size_t index = 0; index < texts.size(); ++index) {
        texts[index] = std::string(42, static_cast<char>('a' + index));
        invoice.texts[index] = texts[index].c_str();
        lines += texts[index] + '\n';
    }
    EXPECT_EQ(invoice.begin(), 0);
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{74, padded("FV/1", 20) + "duplicate    \2\1"}, EscRequest{76, lines}));

    connectEsc(15);
    EXPECT_EQ(Invoice{}.begin(), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{74, padded("FV/1", 20) + std::string(13, '\0') + "\2\1"}));
}

TEST_F(Invoices, OneProgramVersionGetsThePartiesInCodePage852) {
    for (const auto& [version, letter] : {std::pair{3, "\xA5"}, {4, "\xB9"}}) {
        connectEsc(14, version);
        EXPECT_EQ(Invoice{.texts = {"ą"_cp1250.data()}}.begin(), 0);
        EXPECT_EQ(takeCommands().back(), (EscRequest{76, letter + std::string(16, '\n')}));
    }
}

TEST_F(Invoices, ByteTextsMustFitTheirFields) {
    connectEsc(15);
    const std::string text(43, 'x');
    // Points into the tail of `text`, so each result ends at the same terminator and is valid only
    // while `text` lives.
    const auto ofLength = [&](size_t length) { return text.c_str() + text.size() - length; };
    for (const Invoice& invoice : {Invoice{.number = ofLength(21)}, Invoice{.description = ofLength(14)},
                                   Invoice{.copies = -1}, Invoice{.texts = {"", ofLength(43)}}}) {
        EXPECT_EQ(invoice.begin(), 239);
        EXPECT_EQ(LastError(), 239);
    }
    // A newline ends a line in command 76, so one inside a text would upset the count of sixteen.
    EXPECT_EQ(Invoice{.texts = {"a\nb"}}.begin(), 244);
    EXPECT_THAT(takeCodes(), IsEmpty());
    EXPECT_EQ((Invoice{.number = ofLength(20), .description = ofLength(13), .copies = 0}.begin()), 0);
}

TEST_F(Invoices, RefusedPartyCancelsTheInvoiceAndGivesItsOwnCode) {
    for (const int command : {78, 79, 76}) {
        connectEsc(14, 4);
        esc.next(command, bytes({5}));
        // Only the full call sends 76; the simple one sends 78 and 79 when name and tax number are
        // given. The device's 5 comes back as 105, and command 35 cancels.
        EXPECT_EQ(command == 76 ? Invoice{.texts = {"a"}}.begin() : beginFor("a", "123"), 105);
        EXPECT_THAT(takeCodes(), Contains(35));
        EXPECT_FALSE(invoiceIsOpen());
    }
}

TEST_F(Invoices, RefusedBeginIsExplainedByTheDevicesState) {
    esc.answer(209, std::string(14, '\1'));
    connectEsc(14, 4);
    esc.next(77, sim::nak());
    EXPECT_EQ(beginFor("a"), 24);

    // A refused opening now gives 108 instead of 24, because the device's status differs.
    device.deviceStatus = 0x08;
    esc.next(74, sim::nak());
    EXPECT_EQ(Invoice{}.begin(), 108);
    EXPECT_FALSE(invoiceIsOpen());
}

TEST_F(Invoices, ArgumentsAreLoggedEvenWhenAbsent) {
    reload("LogLevel=4\n");
    connectStx(30);
    ASSERT_EQ(Invoice{.texts = {"Shop"}}.begin(), 0);
    EXPECT_THAT(logText(),
                testing::AllOf(HasSubstr("Faktura : FV/1"),
                               HasSubstr("3.Copies: 2\n4.Signature: 1\n5.Issuer1: Shop\n6.Issuer2: (null)\n"),
                               HasSubstr("20.PaymentForm: (null)\n")));
}

}  // namespace

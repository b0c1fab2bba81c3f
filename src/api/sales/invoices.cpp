#include "api/sales/invoices.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/invoice_header.hpp"
#include "api/commands/text_command.hpp"
#include "api/core/connection.hpp"
#include "api/core/error_texts.hpp"
#include "api/sales/receipt_life_cycle.hpp"
#include "stx/data/limits.hpp"

namespace morw::api {
namespace {

// The fields of the byte commands.
constexpr size_t numberWidth = 20;
constexpr size_t descriptionWidth = 13;
constexpr size_t nameWidth = 40;
constexpr size_t nipWidth = 13;

/// The program version with which `models::gainFullInvoiceInVersion3` do so. It alone wants the parties in code page
/// 852, whatever it is set to.
constexpr int32_t firstFullInvoiceVersion = 3;

void requireModelWithInvoices(Morwick& facade) {
    if (deviceIs(models::lackInvoices)) {
        // The text is not used, but the look-up is logged, and asks the device about an error that is still pending.
        std::array<char, hostTextCapacity> description{};
        pErrMessage(facade, MORWICK_E_NOT_SUPPORTED, description.data());
        fail(MORWICK_E_NOT_SUPPORTED);
    }
}

InvoiceParty partyOf(const HostParty& host) {
    InvoiceParty party{.authorizedPerson = readHostText(host.authorizedPerson)};
    std::ranges::transform(host.lines, party.lines.begin(), [](const char* line) { return readHostText(line); });
    return party;
}

InvoiceHeader headerOf(const HostInvoice& invoice) {
    return {partyOf(invoice.issuer), partyOf(invoice.recipient), readHostText(invoice.paymentDeadline),
            readHostText(invoice.paymentForm)};
}

void logArguments(Morwick& facade, const HostInvoice& invoice) {
    const auto shown = [](const char* text) { return text != nullptr ? text : "(null)"; };
    const auto& [title, issuer, recipient, paymentDeadline, paymentForm] = invoice;
    displayDebugInformation(
        facade,
        "Sent to function pInvoiceBeginEx:\n1.Number: %s\n2.Description: %s\n3.Copies: %d\n4.Signature: %d\n"
        "5.Issuer1: %s\n6.Issuer2: %s\n7.Issuer3: %s\n8.Issuer4: %s\n9.Issuer5: %s\n10.Issuer6: %s\n"
        "11.IssuerAuthorizedPerson: %s\n"
        "12.Recipient1: %s\n13.Recipient2: %s\n14.Recipient3: %s\n15.Recipient4: %s\n16.Recipient5: %s\n"
        "17.Recipient6: %s\n18.RecipientAuthorizedPerson: %s\n19.PaymentDeadline: %s\n20.PaymentForm: %s\n",
        title.number, shown(title.description), title.copies, title.signature, shown(issuer.lines[0]),
        shown(issuer.lines[1]), shown(issuer.lines[2]), shown(issuer.lines[3]), shown(issuer.lines[4]),
        shown(issuer.lines[5]), shown(issuer.authorizedPerson), shown(recipient.lines[0]), shown(recipient.lines[1]),
        shown(recipient.lines[2]), shown(recipient.lines[3]), shown(recipient.lines[4]), shown(recipient.lines[5]),
        shown(recipient.authorizedPerson), shown(paymentDeadline), shown(paymentForm));
}

// The STX path

void invoiceOpenSTX(Morwick& facade, const InvoiceTitle& title) {
    const TextCommand open(
        "LOI", {group('D', {field('A', title.number),
                            onlyIf(title.description != nullptr, field('B', readHostText(title.description))),
                            field('C', title.copies), field('D', title.signature)})});
    prepareStxDocument(facade);
    open.exchange(facade, OnFailure::DeviceError);
    markStxDocumentOpen();
    document.invoiceOpen = true;
}

/// When the device refuses the header, the invoice stays open for the host to cancel.
void beginWithHeaderSTX(Morwick& facade, const InvoiceTitle& title, const InvoiceHeader& header) {
    requireSendable(header);
    invoiceOpenSTX(facade, title);
    invoiceBeginSTX(facade, header);
}

// The byte path

void invoiceOpenEsc(Morwick& facade, const EscCommand& command, const EscRequest& request) {
    const int32_t code = tryRun(command, request).code;
    if (code == MORWICK_E_NAK) {
        check(ReceiptConditions(facade));
    }
    check(code);
    markEscDocumentOpen();
    document.invoiceOpen = true;
}

/// An invoice is worthless without its parties.
void runOrCancel(Morwick& facade, const EscCommand& command, const EscRequest& request) {
    if (const int32_t code = tryRun(command, request).code; code != MORWICK_OK) {
        ReceiptCancel(facade);
        fail(code);
    }
}

/// Leaves the command out when it has nothing to say.
void sendBuyerTexts(Morwick& facade, const EscCommand& command, std::span<const std::string_view> texts, size_t width) {
    if (std::ranges::all_of(texts, &std::string_view::empty)) {
        return;
    }
    EscRequest request;
    for (const std::string_view text : texts) {
        deviceIs(models::takeBuyerUnconverted) ? request.bytes(text, width) : request.padded(text, width);
    }
    runOrCancel(facade, command, request);
}

void beginSimpleInvoiceEsc(Morwick& facade, std::string_view number, const InvoiceParty& buyer, std::string_view nip) {
    require(deviceIs(models::takeSimpleInvoice), MORWICK_E_NOT_ON_THIS_MODEL);
    prepareEscDocument(facade);
    invoiceOpenEsc(facade, esc::invoiceBegin, EscRequest().padded(number, numberWidth));
    sendBuyerTexts(facade, esc::invoiceBuyerName, buyer.lines, nameWidth);
    sendBuyerTexts(facade, esc::invoiceBuyerNip, std::array{nip}, nipWidth);
}

/// In the order of `esc::invoiceParties`.
std::vector<std::string_view> partyTexts(const InvoiceHeader& header) {
    std::vector<std::string_view> texts;
    for (const InvoiceParty& party : {header.issuer, header.recipient}) {
        texts.insert(texts.end(), party.lines.begin(), party.lines.end());
        texts.push_back(party.authorizedPerson);
    }
    texts.push_back(header.paymentDeadline);
    texts.push_back(header.paymentForm);
    return texts;
}

void sendParties(Morwick& facade, std::span<const std::string_view> texts) {
    const bool only852 = deviceIs(models::gainFullInvoiceInVersion3) && programVersion() <= firstFullInvoiceVersion;
    EscRequest request;
    for (const std::string_view text : texts) {
        if (only852) {
            std::string converted(text);
            legacy::ConvertPolishText(converted, legacy::codePage::cp1250, legacy::codePage::cp852);
            request.bytes(converted).u8('\n');
        } else {
            request.line(text);
        }
    }
    // Line feeds alone say nothing.
    if (request.size() > texts.size()) {
        runOrCancel(facade, esc::invoiceParties, request);
    }
}

void beginFullInvoiceEsc(Morwick& facade, const InvoiceTitle& title, const InvoiceHeader& header) {
    const std::string_view number = title.number;
    const std::string_view description = readHostText(title.description);
    const std::vector<std::string_view> texts = partyTexts(header);
    const auto isTooLong = [&](std::string_view text) { return text.size() > facade.limits()->description_max_len(); };
    if (number.size() > numberWidth || description.size() > descriptionWidth || title.copies < 0 ||
        std::ranges::any_of(texts, isTooLong)) {
        refuse(MORWICK_E_BAD_VALUE);
    }

    connectIfNeeded(facade);
    require(
        deviceIs(models::takeFullInvoice) || deviceIsSince(models::gainFullInvoiceInVersion3, firstFullInvoiceVersion),
        MORWICK_E_NOT_ON_THIS_MODEL);
    // A line feed would move all the later texts into the wrong fields.
    require(std::ranges::none_of(texts, [](std::string_view text) { return text.find('\n') != text.npos; }),
            MORWICK_E_UNPRINTABLE_TEXT);

    prepareEscDocument(facade);
    invoiceOpenEsc(facade, esc::invoiceBeginEx,
                   EscRequest()
                       .padded(number, numberWidth)
                       .padded(description, descriptionWidth, description.empty() ? '\0' : ' ')
                       .u8(title.copies)
                       .u8(title.signature));
    sendParties(facade, texts);
}

}  // namespace

int32_t pInvoiceBegin(Morwick& facade, const char* number, const HostNameLines& names, const char* nip) {
    constexpr std::string_view signature =
        "int32_t pInvoiceBegin(morw::Morwick&, char*, char*, char*, char*, char*, char*, char*, char*)";
    return runBody(facade, signature, Gate::None, [&] {
        requireModelWithInvoices(facade);
        facade.handlePendingError(Gate::Refuse);
        requirePointers(number, names[0], names[1], names[2], names[3], names[4], names[5], nip);
        requirePrintable(number);
        displayDebugInformation(facade,
                                "Sent to function pInvoiceBegin:\n1.Number: %s\n2.Name1: %s\n3.Name2: %s\n4.Name3: %s\n"
                                "5.Name4: %s\n6.Name5: %s\n7.Name6: %s\n8.NIP: %s\n",
                                number, names[0], names[1], names[2], names[3], names[4], names[5], nip);
        connectIfNeeded(facade);

        InvoiceParty buyer = partyOf({.lines = names});
        if (!usesStx()) {
            return beginSimpleInvoiceEsc(facade, number, buyer, nip);
        }
        const std::string nipLine = std::string("NIP: ") + nip;
        buyer.closingLine = nipLine;
        beginWithHeaderSTX(facade, {.number = number, .copies = 1, .signature = 1}, {.recipient = buyer});
    });
}

int32_t pInvoiceBeginEx(Morwick& facade, const HostInvoice& invoice) {
    constexpr std::string_view signature =
        "int32_t pInvoiceBeginEx(morw::Morwick&, const char*, const char*, int32_t, int32_t, "
        "const char*, const char*, const char*, const char*, const char*, const char*, const char*, "
        "const char*, const char*, const char*, const char*, const char*, const char*, const char*, "
        "const char*, const char*)";
    return runBody(facade, signature, Gate::None, [&] {
        const InvoiceTitle& title = invoice.title;
        requireModelWithInvoices(facade);
        requirePointers(title.number);
        facade.logger()->debug(facade.logTime(), std::string("Faktura : ") + title.number, signature, "init");
        requirePrintable(title.number);
        facade.handlePendingError(Gate::Refuse);
        logArguments(facade, invoice);

        const InvoiceHeader header = headerOf(invoice);
        usesStx() ? beginWithHeaderSTX(facade, title, header) : beginFullInvoiceEsc(facade, title, header);
    });
}

}  // namespace morw::api

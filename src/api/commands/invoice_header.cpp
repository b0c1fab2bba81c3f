#include "api/commands/invoice_header.hpp"

#include <utility>

#include "api/commands/text_command.hpp"

namespace morw::api {
namespace {

constexpr size_t longestLine = 249;

Field lineField(char tag, std::string_view line) {
    if (line.size() > longestLine) {
        refuse(MORWICK_E_BAD_VALUE);
    }
    return field(tag, line);
}

Field partyField(char tag, InvoiceParty party) {
    auto& lines = party.lines;
    for (size_t index = lines.size() - 1; index > 0 && party.closingLine.empty(); --index) {
        std::swap(lines[index], party.closingLine);
    }
    return subGroup(tag, {lineField('A', lines[0]), lineField('B', lines[1]), lineField('C', lines[2]),
                          lineField('D', lines[3]), lineField('E', lines[4]), lineField('F', lines[5]),
                          lineField('G', party.closingLine), field('H', party.authorizedPerson)});
}

Field headerField(const InvoiceHeader& header) {
    return group('P', {partyField('A', header.issuer), partyField('B', header.recipient),
                       field('C', header.paymentDeadline), field('D', header.paymentForm)});
}

}  // namespace

void requireSendable(const InvoiceHeader& header) {
    headerField(header);
}

void invoiceBeginSTX(Morwick& facade, const InvoiceHeader& header) {
    TextCommand("LTD", {headerField(header)}).exchange(facade, OnFailure::DeviceError);
}

}  // namespace morw::api

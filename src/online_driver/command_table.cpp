#include "online_driver/command_table.hpp"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "online_driver/documents/amount_comparison.hpp"
#include "online_driver/documents/whole_documents.hpp"
#include "online_driver/status_check.hpp"
#include "quorel/codes.h"

namespace quorel {
namespace {

// The record that a handler takes, be it an operation of the device or a function of it; void for none.
template <typename Handler>
struct RecordIn : std::type_identity<void> {};
template <typename Record, typename... Size>
struct RecordIn<bool (OnlineFDev::*)(Record&, Size...)> : std::type_identity<Record> {};
template <typename Record>
struct RecordIn<bool (*)(OnlineFDev&, Record&)> : std::type_identity<Record> {};

template <auto handler>
using RecordOf = typename RecordIn<decltype(handler)>::type;

template <auto handler>
Outcome runHandler(OnlineFDev& device, void* data, int size) {
    using Record = RecordOf<handler>;
    bool done = false;
    if constexpr (std::is_void_v<Record>) {
        done = std::invoke(handler, device);
    } else if constexpr (std::is_invocable_v<decltype(handler), OnlineFDev&, Record&, int>) {
        done = std::invoke(handler, device, *static_cast<Record*>(data), size);
    } else {
        done = std::invoke(handler, device, *static_cast<Record*>(data));
    }
    return done ? Outcome::Done : Outcome::Failed;
}

enum class Prediction { WithAdjustment, TotalAlone };

// A closing is checked whatever the flags say: the host must not take a document for printed that is not.
Outcome checkClosing(OnlineFDev& device, bool sent, Totals totals) {
    DocumentState& state = gDocumentState;
    if (!checkDeviceStatusAfterCommand(device, state.gLastStatus)) {
        return Outcome::Failed;
    }
    if ((state.compareAmounts && !compareAfterClosing(device, totals)) || !sent) {
        return Outcome::Failed;
    }
    return state.gLastStatus.enqStatus.lastCommandOK == 1 ? Outcome::Done : Outcome::Refused;
}

template <auto handler, Totals totals, Prediction prediction>
Outcome runClosing(OnlineFDev& device, void* data, int /*size*/) {
    const auto& record = *static_cast<RecordOf<handler>*>(data);
    if (gDocumentState.compareAmounts) {
        expectGrowth(prediction == Prediction::TotalAlone ? record.total : predictGrowth(record));
    }
    return checkClosing(device, std::invoke(handler, device, record), totals);
}

template <auto handler>
constexpr Command plain{runHandler<handler>, !std::is_void_v<RecordOf<handler>>};

template <auto handler, Document document>
constexpr Command opening{runHandler<handler>, true, document};

template <auto handler, Totals totals = Totals::OfOpenDocument, Prediction prediction = Prediction::WithAdjustment>
constexpr Command closing{runClosing<handler, totals, prediction>, true};

bool noCommand(OnlineFDev& /*device*/) {
    return true;
}

bool cancelReceipt(OnlineFDev& device, const ReceiptCancelRecord& record) {
    const bool sent = device.handleCode203(record);
    if (sent) {
        gDocumentState = {};
    }
    return sent;
}

struct Entry {
    int code;
    Command command;
};

constexpr Entry commands[] = {
    {QREL_REQUEST_DLE_STATUS, plain<&OnlineFDev::sendDLE>},
    {QREL_READ_DLE_STATUS, plain<&OnlineFDev::readDLEStatus>},
    {QREL_REQUEST_ENQ_STATUS, plain<&OnlineFDev::sendENQ>},
    {QREL_READ_ENQ_STATUS, plain<&OnlineFDev::readENQStatus>},
    {QREL_REQUEST_VERSION, plain<&OnlineFDev::handleCode6>},
    {QREL_READ_VERSION, plain<&OnlineFDev::handleCode7>},
    {QREL_REQUEST_RECEIPT_TOTALS, plain<&OnlineFDev::handleCode8>},
    {QREL_READ_RECEIPT_TOTALS, plain<&OnlineFDev::handleCode9>},
    {QREL_REQUEST_ERROR_NUMBER, plain<&OnlineFDev::handleCode10>},
    {QREL_READ_ERROR_NUMBER, plain<&OnlineFDev::handleCode11>},
    {QREL_REQUEST_CLOCK, plain<&OnlineFDev::handleCode12>},
    {QREL_READ_CLOCK, plain<&OnlineFDev::handleCode13>},
    {QREL_REQUEST_PORT_NAME, plain<&OnlineFDev::handleCode14>},
    {QREL_READ_PORT_NAME, plain<&OnlineFDev::handleCode15>},
    {QREL_REQUEST_MEMORY_STATE, plain<&OnlineFDev::handleCode16>},
    {QREL_READ_MEMORY_STATE, plain<&OnlineFDev::handleCode17>},
    {QREL_REQUEST_LOG_ENTRY, plain<&OnlineFDev::handleCode18>},
    {QREL_READ_LOG_ENTRY, plain<&OnlineFDev::handleCode19>},
    {QREL_REQUEST_PROCESS_STATE, plain<&OnlineFDev::handleCode20>},
    {QREL_READ_PROCESS_STATE, plain<&OnlineFDev::handleCode21>},
    {QREL_SET_CLOCK, plain<&OnlineFDev::handleCode22>},
    {QREL_SET_RATES, plain<&OnlineFDev::handleCode23>},
    {QREL_SET_RATES_WITH_PARAMETERS, plain<&OnlineFDev::handleCode24>},
    {QREL_SELECT_TOTALS, plain<&OnlineFDev::handleCode25>},
    {QREL_REQUEST_INVOICE_TOTALS, plain<&OnlineFDev::handleCode26>},
    {QREL_READ_INVOICE_TOTALS, plain<&OnlineFDev::handleCode9>},
    {QREL_SEND_RAW_FRAME, plain<&OnlineFDev::handleCode28>},
    {QREL_READ_RAW_FRAME, plain<&OnlineFDev::handleCode29>},
    {QREL_SEND_SUB, plain<&OnlineFDev::sendSUB>},
    {QREL_READ_EXTENDED_STATUS, plain<&OnlineFDev::readExtendedStatus>},
    {QREL_NO_COMMAND, plain<noCommand>},
    {QREL_GRAPHIC_CONTROL, plain<&OnlineFDev::handleCode33>},
    {QREL_GRAPHIC_UPLOAD, plain<&OnlineFDev::handleCode34>},
    {QREL_REQUEST_GRAPHIC_CHECKSUM, plain<&OnlineFDev::handleCode35>},
    {QREL_READ_GRAPHIC_CHECKSUM, plain<&OnlineFDev::handleCode36>},
    {QREL_COMPUTE_GRAPHIC_CHECKSUM, plain<&OnlineFDev::handleCode37>},
    {QREL_GRAPHIC_TEXT, plain<&OnlineFDev::handleCode38>},
    {QREL_FILE_UPLOAD, plain<&OnlineFDev::uploadFile>},
    {QREL_FILE_EMPTY_PIECE, plain<&OnlineFDev::handleCode40>},
    {QREL_SEND_TEXT, plain<&OnlineFDev::handleCode41>},
    {QREL_REQUEST_INFO, plain<&OnlineFDev::handleCode42>},
    {QREL_READ_INFO_NINE_NUMBERS, plain<&OnlineFDev::handleCode43>},
    {QREL_SELECT_RANGE_BY_TEXTS, plain<&OnlineFDev::handleCode44>},
    {QREL_SELECT_RANGE_BY_NUMBERS, plain<&OnlineFDev::handleCode45>},
    {QREL_REQUEST_RANGE_ENTRY, plain<&OnlineFDev::handleCode46>},
    {QREL_READ_RANGE_ENTRY, plain<&OnlineFDev::handleCode47>},
    {QREL_REQUEST_MEMORY_DATA, plain<&OnlineFDev::handleCode48>},
    {QREL_READ_MEMORY_DATA, plain<&OnlineFDev::handleCode49>},
    {QREL_SET_EPAR, plain<&OnlineFDev::handleCode50>},
    {QREL_REQUEST_EPAR, plain<&OnlineFDev::handleCode51>},
    {QREL_READ_EPAR, plain<&OnlineFDev::handleCode52>},
    {QREL_READ_INFO_LONG_TEXTS, plain<&OnlineFDev::handleCode53>},
    {QREL_READ_INFO_SHORT_PROFILE, plain<&OnlineFDev::handleCode54>},
    {QREL_READ_INFO_FOUR_TEXTS, plain<&OnlineFDev::handleCode55>},
    {QREL_READ_INFO_TEXT_AND_NUMBERS, plain<&OnlineFDev::handleCode56>},
    {QREL_READ_INFO_NUMBER, plain<&OnlineFDev::handleCode57>},
    {QREL_READ_INFO_SIX_NUMBERS, plain<&OnlineFDev::handleCode58>},
    {QREL_READ_INFO_OTHER_NUMBER, plain<&OnlineFDev::handleCode57>},
    {QREL_READ_INFO_LONG_PROFILE, plain<&OnlineFDev::handleCode60>},
    {QREL_READ_INFO_NUMBERS_AND_LINE, plain<&OnlineFDev::handleCode61>},
    {QREL_READ_INFO_SEVEN_NUMBERS, plain<&OnlineFDev::handleCode62>},
    {QREL_SET_EPAR_OF_KIND, plain<&OnlineFDev::handleCode63>},
    {QREL_READ_INFO_TEXTS_AND_LINES, plain<&OnlineFDev::handleCode64>},
    {QREL_REQUEST_SERVICE_ENTRY, plain<&OnlineFDev::handleCode65>},
    {QREL_READ_SERVICE_ENTRY, plain<&OnlineFDev::handleCode66>},
    {QREL_SET_USB, plain<&OnlineFDev::handleCode67>},
    {QREL_REQUEST_USB, plain<&OnlineFDev::handleCode68>},
    {QREL_READ_USB, plain<&OnlineFDev::handleCode69>},
    {QREL_SET_TEXT_BLOCK, plain<&OnlineFDev::handleCode70>},
    {QREL_REQUEST_NUMBER_PAIR, plain<&OnlineFDev::handleCode71>},
    {QREL_READ_NUMBER_PAIR, plain<&OnlineFDev::handleCode72>},
    {QREL_REQUEST_NAME_LOOKUP, plain<&OnlineFDev::handleCode73>},
    {QREL_READ_NAME_LOOKUP, plain<&OnlineFDev::handleCode74>},
    {QREL_SET_MODE, plain<&OnlineFDev::handleCode75>},
    {QREL_SET_NUMBERED_TEXT_BLOCK, plain<&OnlineFDev::handleCode76>},
    {QREL_REQUEST_TEXT_BLOCK, plain<&OnlineFDev::handleCode77>},
    {QREL_READ_TEXT_BLOCK, plain<&OnlineFDev::handleCode78>},
    {QREL_SET_TEXT_PAIR, plain<&OnlineFDev::handleCode79>},
    {QREL_SET_PARAMETER, plain<&OnlineFDev::handleCode80>},
    {QREL_SET_SERVICE_ENTRY, plain<&OnlineFDev::handleCode81>},
    {QREL_SET_CERTIFICATE, plain<&OnlineFDev::handleCode82>},
    {QREL_SET_EMF, plain<&OnlineFDev::handleCode83>},
    {QREL_REQUEST_EMF, plain<&OnlineFDev::handleCode84>},
    {QREL_READ_EMF, plain<&OnlineFDev::handleCode85>},
    {QREL_REQUEST_DOCUMENT_DATA, plain<&OnlineFDev::handleCode86>},
    {QREL_READ_DOCUMENT_DATA, plain<&OnlineFDev::handleCode87>},
    {QREL_REQUEST_EDB, plain<&OnlineFDev::handleCode88>},
    {QREL_READ_EDB, plain<&OnlineFDev::handleCode89>},
    {QREL_RUN_EDB, plain<&OnlineFDev::handleCode90>},
    {QREL_SET_EPNG, plain<&OnlineFDev::handleCode91>},
    {QREL_REQUEST_EPNG, plain<&OnlineFDev::handleCode92>},
    {QREL_READ_EPNG, plain<&OnlineFDev::handleCode93>},
    {QREL_REPORT_DAILY, plain<&OnlineFDev::handleCode100>},
    {QREL_REPORT_SHIFT, plain<&OnlineFDev::handleCode101>},
    {QREL_REPORT_WITH_TABLE, plain<&OnlineFDev::handleCode102>},
    {QREL_REPORT_BY_DATES, plain<&OnlineFDev::handleCode103>},
    {QREL_REPORT_BY_NUMBERS, plain<&OnlineFDev::handleCode104>},
    {QREL_REPORT_RANGE_BY_TEXTS, plain<&OnlineFDev::handleCode105>},
    {QREL_REPORT_RANGE_BY_NUMBERS, plain<&OnlineFDev::handleCode106>},
    {QREL_REPORT_WITHOUT_RANGE, plain<&OnlineFDev::handleCode107>},
    {QREL_REPORT_CASH, plain<&OnlineFDev::handleCode108>},
    {QREL_REPORT_PR, plain<&OnlineFDev::handleCode109>},
    {QREL_REPORT_PMR, plain<&OnlineFDev::handleCode110>},
    {QREL_REPORT_WITH_LISTS, plain<&OnlineFDev::handleCode111>},
    {QREL_CASH_IN, plain<&OnlineFDev::handleCode112>},
    {QREL_CASH_OUT, plain<&OnlineFDev::handleCode113>},
    {QREL_RECEIPT_BEGIN, opening<&OnlineFDev::handleCode200, Document::Receipt>},
    {QREL_RECEIPT_LINE, plain<&OnlineFDev::handleCode201>},
    {QREL_RECEIPT_END, closing<&OnlineFDev::handleCode202>},
    {QREL_RECEIPT_CANCEL, plain<cancelReceipt>},
    {QREL_RECEIPT_NAMED_AMOUNT, plain<&OnlineFDev::handleCode204>},
    {QREL_RECEIPT_GROUP_ADJUSTMENT, plain<&OnlineFDev::handleCode205>},
    {QREL_RECEIPT_SUBTOTAL_ADJUSTMENT, plain<&OnlineFDev::handleCode206>},
    {QREL_RECEIPT_LINE6, plain<&OnlineFDev::handleCode207>},
    {QREL_RECEIPT_LINE7, plain<&OnlineFDev::handleCode208>},
    {QREL_RECEIPT_LINE10, plain<&OnlineFDev::handleCode209>},
    {QREL_RECEIPT_LINE11, plain<&OnlineFDev::handleCode210>},
    {QREL_RECEIPT_END_EXTENDED, closing<&OnlineFDev::handleCode211>},
    {QREL_RECEIPT_PAYMENT, plain<&OnlineFDev::handleCode212>},
    {QREL_DOCUMENT_END_WITH_LISTS, closing<&OnlineFDev::handleCode213>},
    {QREL_WHOLE_RECEIPT, plain<handleCode214>},
    {QREL_CHECK_DOCUMENT_TOTAL, plain<checkDocumentTotal>},
    {QREL_RECEIPT_TWO_AMOUNT_LINE, plain<&OnlineFDev::handleCode216>},
    {QREL_RECEIPT_SHORT_LINE, plain<&OnlineFDev::handleCode217>},
    {QREL_RECEIPT_ELECTRONIC, plain<&OnlineFDev::handleCode218>},
    {QREL_RECEIPT_BEGIN_VARIANT, opening<&OnlineFDev::handleCode219, Document::Receipt>},
    {QREL_INVOICE_BEGIN, opening<&OnlineFDev::handleCode300, Document::Invoice>},
    {QREL_INVOICE_LINE, plain<&OnlineFDev::handleCode201>},
    {QREL_INVOICE_END, closing<&OnlineFDev::handleCode302, Totals::OfInvoices>},
    {QREL_INVOICE_CLOSING_BLOCK, plain<&OnlineFDev::handleCode303>},
    {QREL_WHOLE_INVOICE, plain<handleCode304>},
    {QREL_INVOICE_END_AS_RECEIPT, closing<&OnlineFDev::handleCode202, Totals::OfInvoices, Prediction::TotalAlone>},
    {QREL_INVOICE_END_EXTENDED, closing<&OnlineFDev::handleCode211, Totals::OfInvoices>},
    {QREL_INVOICE_BEGIN_VARIANT, opening<&OnlineFDev::handleCode308, Document::Invoice>},
    {QREL_OPEN_DRAWER, plain<&OnlineFDev::handleCode400>},
    {QREL_DISPLAY_TEXT, plain<&OnlineFDev::handleCode401>},
    {QREL_REQUEST_ERROR_REPORT, plain<&OnlineFDev::handleCode402>},
    {QREL_READ_ERROR_REPORT, plain<&OnlineFDev::handleCode403>},
    {QREL_DISPLAY_TEXT_WITH_CHECKSUM, plain<&OnlineFDev::handleCode404>},
    {QREL_CASHIER_BEGIN, plain<&OnlineFDev::handleCode500>},
    {QREL_CASHIER_END, plain<&OnlineFDev::handleCode501>},
    {QREL_REQUEST_CASHIER, plain<&OnlineFDev::handleCode502>},
    {QREL_READ_CASHIER, plain<&OnlineFDev::handleCode503>},
    {QREL_PRINTOUT_BEGIN, plain<&OnlineFDev::handleCode600>},
    {QREL_PRINTOUT_LINES, plain<&OnlineFDev::handleCode601>},
    {QREL_PRINTOUT_END, plain<&OnlineFDev::handleCode602>},
    {QREL_DOCUMENT_FINISH, plain<&OnlineFDev::handleCode700>},
    {QREL_TEXTS_ARE_CP1250, plain<&OnlineFDev::setTextModeCp1250>},
    {QREL_TEXTS_ARE_UTF8, plain<&OnlineFDev::setTextModeUtf8>},
};

static_assert(std::ranges::adjacent_find(commands, std::greater_equal(), &Entry::code) == std::end(commands),
              "findCommand needs the codes in rising order");

}  // namespace

const Command* findCommand(int code) {
    const auto* const entry = std::ranges::lower_bound(commands, code, {}, &Entry::code);
    return entry != std::end(commands) && entry->code == code ? &entry->command : nullptr;
}

}  // namespace quorel

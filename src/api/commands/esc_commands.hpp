// The commands of the byte protocol, and the bits of the device's status bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morw::api {

/// A command and the lengths of its answers. A length counts the acknowledgement, so n bytes bring n - 1 of data;
/// only the status commands answer with their one byte alone.
struct EscCommand {
    uint8_t code;
    /// What the device sends right after the code.
    size_t firstAnswer = 0;
    /// What the device sends after the request bytes.
    size_t secondAnswer = 0;
};

namespace esc {

// Identification and state
inline constexpr EscCommand deviceType{255, 2};
inline constexpr EscCommand programVersion{254, 4};
inline constexpr EscCommand codePageFlag{195, 4};
inline constexpr EscCommand readParameter{207, 1, 41};
inline constexpr EscCommand fiscalStatus{155, 1};
inline constexpr EscCommand deviceStatus{148, 1};
inline constexpr EscCommand printerStatus{149, 1};
inline constexpr EscCommand serviceStatus{150, 1};
inline constexpr EscCommand extendedStatus{245, 2};
inline constexpr EscCommand transactionState{95, 2};

// Receipts
inline constexpr EscCommand receiptBegin{33, 1};
inline constexpr EscCommand receiptCancel{35, 1};
inline constexpr EscCommand receiptEnd{36, 1};
inline constexpr EscCommand cancellationReason{80, 2};
inline constexpr EscCommand shortItem{6};
inline constexpr EscCommand mediumItem{5};
inline constexpr EscCommand multiLineItem{4};
inline constexpr EscCommand itemModeSequence{176};
inline constexpr EscCommand package{23};
inline constexpr EscCommand itemDiscount{24};
inline constexpr EscCommand subtotalPercentDiscount{28};
inline constexpr EscCommand totalAmountDiscount{25};
inline constexpr EscCommand totalPercentDiscount{27};
inline constexpr EscCommand printSubtotal{128};
inline constexpr EscCommand packedRateTotals{133, 29};
inline constexpr EscCommand wideRateTotals{133, 36};
inline constexpr EscCommand purchaserNip{75, 0, 1};
inline constexpr EscCommand amountToPay{7};
inline constexpr EscCommand payment{129};
inline constexpr EscCommand change{130};
inline constexpr EscCommand currencyPayment1{131};
inline constexpr EscCommand currencyPayment2{132};
inline constexpr EscCommand additionalCurrencyPayment{8};
inline constexpr EscCommand additionalLine{9};
inline constexpr EscCommand printResume{42, 1};

// Invoices and non-fiscal printouts
inline constexpr EscCommand invoiceBegin{77, 1, 1};
inline constexpr EscCommand invoiceBuyerName{78, 0, 1};
inline constexpr EscCommand invoiceBuyerNip{79, 0, 1};
inline constexpr EscCommand invoiceBeginEx{74, 1, 1};
inline constexpr EscCommand invoiceParties{76, 0, 1};
inline constexpr EscCommand templateBegin{115, 1};
inline constexpr EscCommand controlPrintoutBegin{63, 1};
inline constexpr EscCommand printoutEnd{81};
inline constexpr EscCommand journalPrintout{206, 1, 1};

// Reports
inline constexpr EscCommand dailyReport{37, 1};
inline constexpr EscCommand fiscalPeriodReport{40, 1};
inline constexpr EscCommand nonFiscalPeriodReport{41, 1};
inline constexpr EscCommand rangeReport{49, 1};
inline constexpr EscCommand lockedArticlesReport{34, 1};
inline constexpr EscCommand printerStatusReport{38, 1};

// Readouts
inline constexpr EscCommand receiptNumber{102, 3};
inline constexpr EscCommand dailyReportNumber{217, 3};
inline constexpr EscCommand clockToMinutes{53, 11};
inline constexpr EscCommand clockToSeconds{64, 13};
inline constexpr EscCommand longUniqueNumber{101, 14};
inline constexpr EscCommand shortUniqueNumber{113, 12};
inline constexpr EscCommand salesTotals{218, 36};
inline constexpr EscCommand readSevenRates{209, 15};
inline constexpr EscCommand readSixRates{208, 13};
inline constexpr EscCommand readFourRates{112, 5};

// Settings and the mechanism
inline constexpr EscCommand writeSevenRates{213, 1};
inline constexpr EscCommand writeSixRates{212, 1};
inline constexpr EscCommand writeFourRates{68, 1};
inline constexpr EscCommand shiftClock{54, 1};
inline constexpr EscCommand cashierCode{67, 1};
inline constexpr EscCommand readConfigBytes{223, 1, 4};
inline constexpr EscCommand writeConfigBytes{222, 1, 1};
inline constexpr EscCommand logoRow{45, 1, 1};
inline constexpr EscCommand logoBlock{204, 1, 1};
inline constexpr EscCommand writeFooterLine{46, 1, 1};
inline constexpr EscCommand readFooterLine{56, 1, 42};
inline constexpr EscCommand openDrawer[]{{87, 1}, {88, 1}, {89, 1}};
inline constexpr EscCommand lineFeed{70, 1};

// The customer display
inline constexpr EscCommand displayStatus{86, 2};
inline constexpr EscCommand displayText{82, 1};
inline constexpr EscCommand displayClock{117, 1};

}  // namespace esc

/// The answer to `esc::fiscalStatus`.
namespace fiscalStatus {
inline constexpr uint8_t hasManufacturerData = 0x01;
inline constexpr uint8_t hasUserData = 0x02;
inline constexpr uint8_t readOnly = 0x04;
}  // namespace fiscalStatus

/// The answer to `esc::deviceStatus`.
namespace deviceStatus {
inline constexpr uint8_t documentPending = 0x02;
inline constexpr uint8_t dailyReportOverdue = 0x08;
inline constexpr uint8_t cmosErased = 0x10;
inline constexpr uint8_t noCustomerDisplay = 0x40;
inline constexpr uint8_t noPrinterController = 0x80;
}  // namespace deviceStatus

/// The answer to `esc::printerStatus`.
namespace printerStatus {
inline constexpr uint8_t printing = 0x01;
inline constexpr uint8_t noPaper = 0x02;
inline constexpr uint8_t failure = 0x04;
inline constexpr uint8_t receiptCancelled = 0x10;
inline constexpr uint8_t stopped = 0x40;
inline constexpr uint8_t noController = 0x80;
}  // namespace printerStatus

/// The answer to `esc::serviceStatus`.
namespace serviceStatus {
inline constexpr uint8_t serviceJumper = 0x40;
}  // namespace serviceStatus

}  // namespace morw::api

// Which models do what. A model code is the driver's own number, 1 to 46, for a kind of device.
#pragma once

#include "legacy/engine/model_set.hpp"

namespace morw::api {

using legacy::ModelRule;
using legacy::ModelSet;

/// The model code of a device that was not identified, or is of a kind that the driver does not know.
inline constexpr int32_t unknownModel = 46;

namespace models {

// Generations

inline constexpr ModelSet firstGeneration{{1, 3}, 5, 6};
/// Driven by text frames unless a protocol is forced.
inline constexpr ModelSet speakStx{{15, 45}};
/// Take some requests as text frames even while they are driven by byte commands.
inline constexpr ModelSet understandTextFrames{{15, ModelSet::onwards}};
inline constexpr ModelSet online{{29, ModelSet::onwards}};

// Connection and status

/// Have no status bytes of their own; the driver composes them from the status groups.
inline constexpr ModelSet lackStatusBytes{{21, 28}, 37};
inline constexpr ModelSet reportCodePageFlag{{8, 14}};
inline constexpr ModelSet haveCodePageParameter{13, 14};
/// A receipt without items does not take the cancel command.
inline constexpr ModelSet cancelEmptyReceiptByPayment{10, 11, 13, 14};

// Receipts

/// Fail the receipt conditions whatever their state.
inline constexpr ModelSet neverFitForReceipts{5, 6, 9};
/// The others want the amount to pay before they cancel.
inline constexpr ModelSet cancelWithoutTotal{10, 11, {13, 20}, 35, 36, 46};
inline constexpr ModelSet judgeSevenRates{{2, 4}, 8, {10, 20}, 35, 36, 46};
inline constexpr ModelSet judgeFiveRates{1};
inline constexpr ModelSet takeEightDigitQuantities{4, 8, {10, 20}, 35, 36, 46};
inline constexpr ModelSet takeShortNamesOnly{{1, 4}, 7, 9};
inline constexpr ModelSet takeMediumNamesAtMost{8, 12};
inline constexpr ModelSet takeMultiLineNames{{15, 20}, 46};
/// Their first program takes neither names over 28 characters nor payments in further currencies.
inline constexpr ModelSet gainMediumNamesInVersion2{8};
/// Their third program brought names of several lines and the purchaser's tax number.
inline constexpr ModelSet gainMultiLineNamesInVersion3{13, 14};
/// The first line of an item's name holds 64 characters in a text frame, whatever the width of the paper.
inline constexpr ModelSet takeWideNames{{29, 31}, 38};
/// Before a package, the others are asked for a cancellation reason.
inline constexpr ModelSet checkPackagesByStatus{4};
/// Until their third program they show a cancelled receipt in the printer status.
inline constexpr ModelSet gainCancellationReasonInVersion3{4};
inline constexpr ModelSet takeSubtotalPercent{8, 10, 11, {13, 20}, 35, 36, 46};
inline constexpr ModelSet takeCurrencyPayments{8, {10, 20}, 35, 36, 46};
inline constexpr ModelSet gainAdditionalCurrencyInVersion6{4};
/// Give the totals of the open receipt as five bytes for each rate, not four.
inline constexpr ModelSet haveWideRateTotals{8, {15, 20}, 35, 36, 46};
inline constexpr ModelSet reportTotalsAtReceiptEnd{8, {10, 20}, 46};
/// Get the lines after a receipt as the host wrote them.
inline constexpr ModelSet takeUnconvertedLines{{10, 14}};
inline constexpr ModelSet takeCurrencyPaymentText{{17, ModelSet::onwards}};

// Invoices, printouts and reports

/// On either path.
inline constexpr ModelSet lackInvoices{35, 36};
/// The byte path's invoice that names the buyer alone.
inline constexpr ModelSet takeSimpleInvoice{11, {14, ModelSet::onwards}};
inline constexpr ModelSet takeBuyerUnconverted{{10, 14}};
/// The byte path's invoice with both parties.
inline constexpr ModelSet takeFullInvoice{15, 16, 18, {20, ModelSet::onwards}};
inline constexpr ModelSet gainFullInvoiceInVersion3{14};

/// Have the free-text printout and no other.
inline constexpr ModelSet lackTemplates{{21, 28}};
inline constexpr ModelSet lackGeneralTemplate{{1, 7}};
inline constexpr ModelSet gainGeneralTemplateInVersion2{8};
inline constexpr ModelSet gainFreeTextInVersion3{13, 14};

// Readouts and settings

inline constexpr ModelSet takeLongCashierCode{{10, 14}};
inline constexpr ModelSet takeLogoAsBlocks{13, 14};
inline constexpr ModelSet takeLogoAsRows{{8, 12}, {15, 20}, 35, 36, unknownModel};
/// On the byte path, as are the next four.
inline constexpr ModelSet haveFooterLines{8, {10, 20}, 35, 36, unknownModel};
inline constexpr ModelSet reportSingleRateTotal{4, 7, 8, {10, 20}, 35, 36, unknownModel};
inline constexpr ModelSet takeSevenRates{4, {7, 20}, 35, 36, unknownModel};
inline constexpr ModelSet takeSixRates{2, 3, 6};
inline constexpr ModelSet takeFourRates{1, 5};
inline constexpr ModelSet reportTotalizersBySequence{10, 11};
inline constexpr ModelSet reportCountersBySequence{{10, 14}};

// Displays and device services

/// The first line of a two-line display is opened by another byte than on the other models.
inline constexpr ModelSet useAlternativeDisplayLine{3};
inline constexpr ModelSet printFromJournal{{10, ModelSet::onwards}};

}  // namespace models

}  // namespace morw::api

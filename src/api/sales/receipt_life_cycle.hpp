// Whether a receipt may begin, its begin and its cancel; and the steps with which every fiscal document begins.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t ReceiptConditions(Morwick& facade);
int32_t ReceiptBegin(Morwick& facade);
/// `destination` is an `alg::PrintoutCode`. Whatever becomes of this receipt, it holds until a receipt, a daily report
/// or a non-fiscal printout ends, or a form of the printout's begin that chooses replaces it.
int32_t receiptBeginPrintingTo(Morwick& facade, int32_t destination);
int32_t ReceiptCancel(Morwick& facade);

// The STX path

/// Fails unless the device's status number is 0. The number, or the code of a failed read, is left for `LastError`.
void runEcrStatusAction(Morwick& facade);

/// Before the begin command: forgets a document that the device has cancelled, then runs the status action.
void prepareStxDocument(Morwick& facade);
/// After it: the document is open, with no lines or payments yet. An invoice sets its own mark besides.
void markStxDocumentOpen();

void receiptBeginSTX(Morwick& facade);

// The byte path

/// Before the begin command: fails when the device still holds the document that is marked as open, and otherwise
/// forgets that document, purges the port and reads the code page.
void prepareEscDocument(Morwick& facade);
/// After it: the document is open, with totals of 0. An invoice sets its own mark besides.
void markEscDocumentOpen();

/// The sum of the running totals of all rates.
int32_t receiptTotalEsc();

}  // namespace morw::api

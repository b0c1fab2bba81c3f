// Entry points: electronic receipts and the archive of receipts.

#include "api/core/ereceipts.hpp"
#include "api/core/receipt_archive.hpp"
#include "api/exports/forms.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t SetTextLinkOnPrintout(int32_t on) {
    return api::SetTextLinkOnPrintout(theMorwick(), on);
}

int32_t SetEQRcodePrint(int32_t on) {
    return api::SetEQRcodePrint(theMorwick(), on);
}

int32_t SetEReceiptSendControl(int32_t on) {
    return api::SetEReceiptSendControl(theMorwick(), on);
}

int32_t GetEReceiptSettings(int32_t* textLink, int32_t* qrCode, int32_t* sendControl) {
    return api::GetEReceiptSettings(theMorwick(), textLink, qrCode, sendControl);
}

int32_t OpenEReceipt(int32_t firstFlag, int32_t secondFlag) {
    return api::OpenEReceipt(theMorwick(), firstFlag, secondFlag);
}

int32_t AddSaleCustomerData(const char* phoneNumber, int32_t phoneNumberFlag, const char* email, int32_t emailFlag,
                            const char* clientCode, int32_t clientCodeFlag, const char* clientCodeMF,
                            int32_t clientCodeMFFlag, const char* salesNetworkCode, int32_t salesNetworkCodeFlag,
                            const char* otherInfo, int32_t otherInfoFlag) {
    return api::AddSaleCustomerData(theMorwick(), phoneNumber, phoneNumberFlag, email, emailFlag, clientCode,
                                    clientCodeFlag, clientCodeMF, clientCodeMFFlag, salesNetworkCode,
                                    salesNetworkCodeFlag, otherInfo, otherInfoFlag);
}

int32_t DeleteSaleCustomerData() {
    return api::DeleteSaleCustomerData(theMorwick());
}

int32_t PrintLastReceipt() {
    return api::PrintLastReceipt(theMorwick());
}

int32_t PrintReceiptFromHistory(int32_t dailyReportNo, int32_t receiptNo) {
    return api::PrintReceiptFromHistory(theMorwick(), dailyReportNo, receiptNo);
}

int32_t PrintLastReceiptQr() {
    return api::PrintLastReceiptQr(theMorwick());
}

int32_t PrintReceiptQrFromHistory(int32_t dailyReportNo, int32_t receiptNo) {
    return api::PrintReceiptQrFromHistory(theMorwick(), dailyReportNo, receiptNo);
}

int32_t ReadLastEReceiptSendToServer(int32_t* dailyReportNo, int32_t* receiptNo) {
    return api::ReadLastEReceiptSendToServer(theMorwick(), dailyReportNo, receiptNo);
}

int32_t ReadEReceiptLink(int32_t dailyReportNo, int32_t receiptNo, char* link) {
    return api::ReadEReceiptLink(theMorwick(), dailyReportNo, receiptNo, link);
}

int32_t ReadLastEReceiptLink(char* link) {
    return api::ReadLastEReceiptLink(theMorwick(), link);
}

int32_t ReadEReceiptJws(int32_t dailyReportNo, int32_t receiptNo, char* data, int32_t* lastPart) {
    return api::ReadEReceiptJws(theMorwick(), dailyReportNo, receiptNo, data, lastPart);
}

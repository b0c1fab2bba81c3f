#include "api/core/ereceipts.hpp"

#include "api/facade/body.hpp"
#include "api/facade/sale_counters.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

// Bits of the device's sale settings.
constexpr char sendControlBit = 46;
constexpr char textLinkBit = 47;
constexpr char qrCodeBit = 49;

int32_t setSaleBit(Morwick& facade, std::string_view signature, char bit, int32_t on) {
    return runBody(facade, signature, Gate::Refuse, Ladder::Translating,
                   [&] { facade.ecr()->YAW(stx::type::SaleBitSetting::create(bit, on != 0 ? 1 : 0)); });
}

}  // namespace

int32_t SetTextLinkOnPrintout(Morwick& facade, int32_t on) {
    return setSaleBit(facade, "int SetTextLinkOnPrintout(morw::Morwick&, int)", textLinkBit, on);
}

int32_t SetEQRcodePrint(Morwick& facade, int32_t on) {
    return setSaleBit(facade, "int SetEQRcodePrint(morw::Morwick&, int)", qrCodeBit, on);
}

int32_t SetEReceiptSendControl(Morwick& facade, int32_t on) {
    return setSaleBit(facade, "int SetEReceiptSendControl(morw::Morwick&, int)", sendControlBit, on);
}

int32_t GetEReceiptSettings(Morwick& facade, int32_t* textLink, int32_t* qrCode, int32_t* sendControl) {
    constexpr std::string_view signature = "int GetEReceiptSettings(morw::Morwick&, int*, int*, int*)";
    return runBody(facade, signature, Gate::Refuse, Ladder::Translating, [&] {
        requirePointers(textLink, qrCode, sendControl);
        const auto settings = facade.ecr()->YAR();
        writeHostValue(textLink, settings->bit(textLinkBit));
        writeHostValue(qrCode, settings->bit(qrCodeBit));
        writeHostValue(sendControl, settings->bit(sendControlBit));
    });
}

int32_t OpenEReceipt(Morwick& facade, int32_t firstFlag, int32_t secondFlag) {
    return runBody(facade, "int OpenEReceipt(morw::Morwick&, int, int)", Gate::Refuse, Ladder::Translating, [&] {
        const auto params = std::make_shared<const stx::req::EReceiptParams>(firstFlag != 0, secondFlag != 0);
        facade.ecr()->actionsSet()->LOR(params);
        document.receiptOpen = true;
        document.nextStxPaymentLine = 1;
        FreeSaleCounterList();
    });
}

int32_t AddSaleCustomerData(Morwick& facade, const char* phoneNumber, int32_t phoneNumberFlag, const char* email,
                            int32_t emailFlag, const char* clientCode, int32_t clientCodeFlag, const char* clientCodeMF,
                            int32_t clientCodeMFFlag, const char* salesNetworkCode, int32_t salesNetworkCodeFlag,
                            const char* otherInfo, int32_t otherInfoFlag) {
    constexpr std::string_view signature =
        "int AddSaleCustomerData(morw::Morwick&, const char*, int, const char*, int, const char*, int, const char*, "
        "int, const char*, int, const char*, int)";
    return runBody(facade, signature, Gate::Refuse, Ladder::Translating, [&] {
        facade.ecr()->LCD(stx::req::EReceiptCustomerData::create(
            phoneNumber, phoneNumberFlag, email, emailFlag, clientCode, clientCodeFlag, clientCodeMF, clientCodeMFFlag,
            salesNetworkCode, salesNetworkCodeFlag, otherInfo, otherInfoFlag));
    });
}

int32_t DeleteSaleCustomerData(Morwick& facade) {
    return runBody(facade, "int DeleteSaleCustomerData(morw::Morwick&)", Gate::Refuse, Ladder::Translating,
                   [&] { facade.ecr()->LCD(stx::req::EReceiptCustomerData::create()); });
}

}  // namespace morw::api

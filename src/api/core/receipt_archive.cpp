#include "api/core/receipt_archive.hpp"

#include "api/facade/body.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

using stx::entity::ReceiptNumber;
using stx::req::RemotePrintoutRequest;

int32_t printFromArchive(Morwick& facade, std::string_view signature, auto createRequest) {
    return runBody(facade, signature, Gate::Refuse, Ladder::Translating,
                   [&] { facade.ecr()->actionsSet()->RRP(createRequest()); });
}

int32_t readLink(Morwick& facade, std::string_view signature, char* link, auto createNumber) {
    return runBody(facade, signature, Gate::Refuse, [&] {
        requirePointers(link);
        HostBuffer(link).writeText(facade.ecr()->actionsSet()->dER(createNumber())->link()->value());
    });
}

}  // namespace

int32_t PrintLastReceipt(Morwick& facade) {
    return printFromArchive(facade, "int PrintLastReceipt(morw::Morwick&)",
                            [] { return RemotePrintoutRequest::create(); });
}

int32_t PrintReceiptFromHistory(Morwick& facade, int32_t dailyReportNo, int32_t receiptNo) {
    return printFromArchive(facade, "int PrintReceiptFromHistory(morw::Morwick&, int, int)",
                            [&] { return RemotePrintoutRequest::create(dailyReportNo, receiptNo); });
}

int32_t PrintLastReceiptQr(Morwick& facade) {
    return printFromArchive(facade, "int PrintLastReceiptQr(morw::Morwick&)",
                            [] { return RemotePrintoutRequest::createQr(); });
}

int32_t PrintReceiptQrFromHistory(Morwick& facade, int32_t dailyReportNo, int32_t receiptNo) {
    return printFromArchive(facade, "int PrintReceiptQrFromHistory(morw::Morwick&, int, int)",
                            [&] { return RemotePrintoutRequest::createQr(dailyReportNo, receiptNo); });
}

int32_t ReadLastEReceiptSendToServer(Morwick& facade, int32_t* dailyReportNo, int32_t* receiptNo) {
    constexpr std::string_view signature = "int ReadLastEReceiptSendToServer(morw::Morwick&, int*, int*)";
    return runBody(facade, signature, Gate::Refuse, Ladder::Translating, [&] {
        requirePointers(dailyReportNo, receiptNo);
        const auto number = facade.ecr()->actionsSet()->YJR();
        writeHostValue(dailyReportNo, number->isEmpty() ? 0 : number->dailyReportNo()->value());
        writeHostValue(receiptNo, number->isEmpty() ? 0 : number->receiptNo()->value());
    });
}

int32_t ReadEReceiptLink(Morwick& facade, int32_t dailyReportNo, int32_t receiptNo, char* link) {
    return readLink(facade, "int ReadEReceiptLink(morw::Morwick&, int, int, char*)", link,
                    [&] { return ReceiptNumber::create(receiptNo, dailyReportNo); });
}

int32_t ReadLastEReceiptLink(Morwick& facade, char* link) {
    return readLink(facade, "int ReadLastEReceiptLink(morw::Morwick&, char*)", link,
                    [] { return ReceiptNumber::create(); });
}

int32_t ReadEReceiptJws(Morwick& facade, int32_t dailyReportNo, int32_t receiptNo, char* data, int32_t* lastPart) {
    constexpr std::string_view signature = "int ReadEReceiptJws(morw::Morwick&, int, int, char*, int*)";
    return runBody(facade, signature, Gate::Refuse, Ladder::Translating, [&] {
        requirePointers(data, lastPart);
        const JwsReadPosition requested{.receiptNo = receiptNo, .dailyReportNo = dailyReportNo};
        const bool start = requested != jwsReadPosition;
        if (start) {
            // Should the start fail, nobody knows which receipt the device would go on with.
            jwsReadPosition = {};
        }
        const auto part =
            facade.ecr()->actionsSet()->dJR(stx::req::JwsReadRequest::create(receiptNo, dailyReportNo, start));

        const bool last = part->partNumber()->value() == part->maxNumber()->value();
        jwsReadPosition = last ? JwsReadPosition{} : requested;
        writeHostValue(lastPart, last ? 1 : 0);
        HostBuffer(data).writeBytes(part->data());
    });
}

}  // namespace morw::api

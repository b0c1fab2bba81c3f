// The device object: one handler for each command of the online printer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "online_driver/protocol/base_fdev.hpp"
#include "quorel/records.h"

namespace quorel {

/// A handler is named after the first command code that uses it; quorel/codes.h says what each code is for. The test
/// `lists` holds each to its code, its record and the file that its group names.
///
/// One that sends returns whether its frame was written whole, not whether the printer accepted it. One that reads
/// returns whether it filled the record, which it otherwise leaves untouched. `size` is the host's size of a record
/// that ends in an open text.
class OnlineFDev : public BaseFDev {
public:
    explicit OnlineFDev(int value) : initValue(value) {}

    /// The argument of qrel_init.
    const int initValue;

    // commands/real_time_status.cpp
    bool sendDLE();
    bool sendENQ();
    bool sendSUB();
    /// Noise in place of the answer succeeds with a cleared record.
    bool readDLEStatus(DleStatus& status);
    /// Noise in place of the answer is no answer.
    bool readENQStatus(EnqStatus& status);
    bool readExtendedStatus(ExtStatus& status);
    /// Sends ENQ: whether the printer answers that it accepted the last command.
    bool confirmLastCommand();

    // commands/identification.cpp
    bool handleCode6();
    bool handleCode7(PrinterVersion& record);
    bool handleCode8();
    bool handleCode9(Code9Record& record);
    bool handleCode10();
    bool handleCode11(Code11Record& record);
    bool handleCode25(const Code25Record& record);
    bool handleCode26();
    bool handleCode402(const Code402Record& record);
    /// Writes `text1` even when it fails for want of `text2`.
    bool handleCode403(Code402Record& record, int size);
    /// Reads a totals answer and adds up its seven document totals, in 64 bits.
    std::optional<int64_t> readTotalsSum();
    /// Reads the answer to code 10, also one that lacks its mnemonic.
    std::optional<int32_t> fetchDeviceError();

    // commands/queries.cpp
    bool handleCode12();
    bool handleCode13(Code13Record& record);
    bool handleCode14();
    bool handleCode15(Code15Record& record);
    bool handleCode16();
    bool handleCode17(Code17Record& record);
    bool handleCode18(const Code18Record& record);
    bool handleCode19(Code18Record& record, int size);
    bool handleCode20();
    bool handleCode21(Code21Record& record);
    bool handleCode48(const Code48Record& record);
    bool handleCode49(Code49Record& record, int size);
    bool handleCode71();
    bool handleCode72(Code72Record& record);
    bool handleCode73(const Code73Record& record);
    bool handleCode74(Code73Record& record);
    bool handleCode77();
    bool handleCode78(Code78Record& record, int size);

    // commands/information_items.cpp
    bool handleCode42(const Code42Record& record);
    bool handleCode43(Code43Record& record);
    bool handleCode53(Code53Record& record);
    bool handleCode54(Code54Record& record);
    bool handleCode55(Code55Record& record);
    bool handleCode56(Code56Record& record);
    bool handleCode57(Code57Record& record);
    bool handleCode58(Code58Record& record);
    bool handleCode60(Code60Record& record);
    bool handleCode61(Code61Record& record);
    bool handleCode62(Code62Record& record);
    bool handleCode64(Code64Record& record);

    // commands/settings.cpp
    bool handleCode22(const Code22Record& record);
    bool handleCode23(const Code23Record& record);
    bool handleCode24(const Code23Record& record);
    bool handleCode65(const Code65Record& record);
    bool handleCode66(Code65Record& record);
    bool handleCode67(const Code67Record& record);
    bool handleCode68();
    bool handleCode69(Code67Record& record);
    bool handleCode70(const Code70Record& record);
    bool handleCode75();
    bool handleCode76(const Code70Record& record);
    bool handleCode79(const Code79Record& record);
    bool handleCode80(const Code80Record& record);
    bool handleCode81(const Code65Record& record);

    // commands/selected_operations.cpp
    bool handleCode41(const Code41Record& record);
    bool handleCode44(const Code44Record& record);
    bool handleCode45(const Code44Record& record);
    bool handleCode46();
    bool handleCode47(Code47Record& record, int size);
    bool handleCode400();
    bool handleCode401(const Code401Record& record);
    bool handleCode404(const Code401Record& record);

    // commands/graphics.cpp
    bool handleCode33(const GraphicRecord& record);
    bool handleCode34(const GraphicRecord& record);
    bool handleCode35(const GraphicRecord& record);
    bool handleCode36(GraphicRecord& record);
    /// Writes the checksum "ffff" when it fails.
    bool handleCode37(GraphicRecord& record);
    bool handleCode38(const Code38Record& record);

    // commands/transfers.cpp
    bool handleCode28(const RawFrameRecord& record);
    bool handleCode29(RawFrameRecord& record);
    /// Stops at the first piece that is not read, written and confirmed.
    bool uploadFile(const FileUploadRecord& record);
    bool handleCode40(const FileUploadRecord& record);

    // commands/parameter_sets.cpp
    bool handleCode50(const EparRecord& record);
    /// Replaces an unknown `kind` by 0 in the record, for code 52 to find there.
    bool handleCode51(EparRecord& record);
    bool handleCode52(EparRecord& record);
    bool handleCode63(const EparRecord& record);
    bool handleCode82(const CertRecord& record);
    bool handleCode83(const EmfRecord& record);
    bool handleCode84();
    bool handleCode85(EmfRecord& record);
    bool handleCode86(const Code86Record& record);
    bool handleCode87(Code86Record& record);
    bool handleCode88(const EdbRecord& record);
    bool handleCode89(EdbRecord& record);
    bool handleCode90(const EdbRecord& record);
    bool handleCode91(const EpngRecord& record);
    bool handleCode92();
    bool handleCode93(EpngRecord& record);

    // documents/reports.cpp
    bool handleCode100(const Code100Record& record);
    bool handleCode101(const Code101Record& record);
    bool handleCode102(const Code102Record& record);
    bool handleCode103(const Code103Record& record);
    bool handleCode104(const Code103Record& record);
    bool handleCode105(const Code105Record& record);
    bool handleCode106(const Code105Record& record);
    bool handleCode107();
    bool handleCode108(const Code108Record& record);
    bool handleCode109(const Code109Record& record);
    bool handleCode110(const Code110Record& record);
    bool handleCode111(const Code111Record& record);

    // documents/cash_desk.cpp
    bool handleCode112(const Code112Record& record);
    bool handleCode113(const Code112Record& record);
    bool handleCode500(const Code500Record& record);
    bool handleCode501(const Code500Record& record);
    bool handleCode502();
    bool handleCode503(Code503Record& record);

    // documents/printouts.cpp
    bool handleCode600(const PrintoutRecord& record);
    bool handleCode601(const PrintoutRecord& record);
    bool handleCode602(const PrintoutRecord& record);

    // documents/receipt_lines.cpp
    bool handleCode200(const ReceiptBeginRecord& record);
    bool handleCode219(const ReceiptBeginRecord& record);
    bool handleCode201(const SaleLineRecord& record);
    bool handleCode217(const ShortSaleLineRecord& record);
    bool handleCode204(const Code204Record& record);
    bool handleCode205(const Code205Record& record);
    bool handleCode206(const Code206Record& record);
    bool handleCode207(const Code207Record& record);
    bool handleCode208(const Code207Record& record);
    bool handleCode209(const Code207Record& record);
    bool handleCode210(const Code207Record& record);
    bool handleCode212(const Code212Record& record);
    bool handleCode216(const Code216Record& record);
    bool handleCode218(const Code218Record& record);

    // documents/closings.cpp
    bool handleCode202(const ReceiptEndRecord& record);
    bool handleCode203(const ReceiptCancelRecord& record);
    bool handleCode211(const ExtendedReceiptEndRecord& record);
    bool handleCode213(const Code213Record& record);
    bool handleCode700(const Code700Record& record);

    // documents/invoices.cpp
    bool handleCode300(const InvoiceBeginRecord& record);
    bool handleCode308(const InvoiceBeginRecord& record);
    bool handleCode302(const InvoiceEndRecord& record);
    bool handleCode303(const Code303Record& record);

private:
    bool sendLogoHex(int32_t number, size_t totalLength, size_t offset, std::string_view piece);
    bool sendFileChunk(HostText fileName, int32_t continuation, uint64_t totalSize, std::string_view hexText);
};

}  // namespace quorel

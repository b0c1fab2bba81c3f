/*
 * Carries out single services of the device for the host: status bytes, payment authorization,
 * pairing, initialization progress, fiscal mode, journal printouts and raw text commands. Most go
 * through the facade's `ecr` object as typed requests and confirmations, while journal printouts
 * also have a byte-command form. Result pointers are checked before the device is asked, and
 * results are written after it has answered.
 */
#include "api/core/device_services.hpp"

#include "api/commands/device_status.hpp"
#include "api/commands/esc_exchange.hpp"
#include "api/commands/text_command.hpp"
#include "legacy/engine/error_cells.hpp"
#include "stx/actions/ecr.hpp"
#include "stx/data/limits.hpp"

namespace morw::api {
namespace {

int32_t printJournalEsc(const stx::req::PrintoutsRange& range) {
    using Kind = stx::req::PrintoutsRange::Kind;
    EscRequest request;
    // The byte command counts kinds from 1, so kind 0 goes out as 1. The sum is formed in 64 bits,
    // so the highest kind number cannot overflow before `u8` receives it.
    request.u8(int64_t{range.kind} + 1).u16(range.parameter);
    // Only these two kinds carry bounds; for the others `from` and `to` are not sent.
    if (range.kind == Kind::FirstKindOfRange || range.kind == Kind::SecondKindOfRange) {
        request.u16(range.from).u16(range.to);
    }
    const int32_t code = tryRun(esc::journalPrintout, request).code;
    // That is how the device says that its journal holds no such document.
    return code == legacy::code::parameterOutOfRange ? MORWICK_E_NOTHING_PRINTED : code;
}

}  // namespace

int32_t ReadStatusBytesSTX(Morwick& facade, int32_t group, uint32_t* value) {
    constexpr std::string_view signature = "int ReadStatusBytesSTX(morw::Morwick&, int, unsigned int*)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePointers(value);
        // `resultOf` turns a failure into a code, so the trace is written after a failed reading
        // too, and the code is returned afterwards.
        const int32_t code = resultOf([&] { readStatusGroupSTX(facade, group, *value); });
        facade.logger()->trace(facade.logTime(), std::to_string(group) + " / " + std::to_string(*value), signature);
        return code;
    });
}

int32_t PaymentAuthorizationLPB(Morwick& facade, const char* receiptId, int32_t amount1, int32_t amount2,
                                int32_t amount3, int32_t amount4, const char* currency, int32_t* valueA,
                                int32_t* valueB) {
    constexpr std::string_view signature =
        "int PaymentAuthorizationLPB(morw::Morwick&, const char*, int, int, int, int, const char*, int*, int*)";
    return runBody(facade, signature, Gate::Refuse, [&] {
        // Checked first, so that no payment is authorized whose amounts could not be handed back.
        requirePointers(valueA, valueB);
        // A negative amount wraps beyond the highest price, and is refused as such.
        const auto confirmation = facade.ecr()->LPB(
            stx::req::PaymentAuthorization::create(receiptId, amount1, amount2, amount3, amount4, currency));
        writeHostValue(valueA, static_cast<int32_t>(confirmation->groupA()->amount()));
        writeHostValue(valueB, static_cast<int32_t>(confirmation->groupB()->amount()));
    });
}

int32_t PairDevice(Morwick& facade, const char* taxNumber, const char* pairingCode, char* login, int32_t* fiscalise) {
    constexpr std::string_view signature = "int PairDevice(morw::Morwick&, const char*, const char*, char*, int*)";
    return runBody(facade, signature, Gate::Refuse, [&] {
        requirePointers(login, fiscalise);
        // Both values are made before the exchange, so a failure in making either leaves the
        // device unasked.
        const auto nip = stx::type::Nip::create(ownedText(taxNumber));
        const auto code = stx::type::OPU_Code::create(ownedText(pairingCode));
        const auto pairing = facade.ecr()->OPU(stx::req::PairDevice::create(nip, code));
        HostBuffer(login).writeText(pairing->login()->value());
        writeHostValue(fiscalise, pairing->fiscalise()->value());
    });
}

int32_t GetInitializationStatus(Morwick& facade, int32_t* step, char* description, int32_t* percent) {
    return runBody(facade, "int GetInitializationStatus(morw::Morwick&, int*, char*, int*)", Gate::Refuse, [&] {
        requirePointers(step, description, percent);
        const auto status = facade.ecr()->OMO_S16();
        // One more than the longest description, for the closing zero: a limit of 40 gives a
        // buffer of 41. The limit is read from the facade at each call, so the host's buffer must
        // suit the limits then in force.
        const size_t capacity = facade.limits()->initialization_description_max_len() + 1;
        writeHostValue(step, status->step()->value());
        HostBuffer(description, capacity).writeText(status->description()->value());
        writeHostValue(percent, status->percent()->value());
    });
}

int32_t SwitchToFiscalMode(Morwick& facade) {
    return runBody(facade, "int SwitchToFiscalMode(morw::Morwick&)", Gate::Refuse, [&] { facade.ecr()->fFM(); });
}

int32_t EJPrintouts(Morwick& facade, int32_t kind, int32_t parameter, int32_t from, int32_t to) {
    return runBody(facade, "int EJPrintouts(morw::Morwick&, int, int, int, int)", Gate::Clear, [&] {
        // An unsupported model is refused before the range is built or anything is sent.
        require(deviceIs(models::printFromJournal), MORWICK_E_NOT_ON_THIS_MODEL);
        const auto range = std::make_shared<const stx::req::PrintoutsRange>(kind, parameter, from, to);
        // Both roads take the same range object. The text-frame action receives it whole, while
        // the byte command is put together from its members, and its code becomes a failure
        // through `check`.
        if (requestRoad() == Road::TextFrames) {
            facade.ecr()->actionsSet()->DPC(range);
        } else {
            check(printJournalEsc(*range));
        }
    });
}

int32_t TavexSTXCommand(Morwick& facade, const char* command, char* answer) {
    return runBody(facade, "int32_t TavexSTXCommand(morw::Morwick&, const char*, char*)", Gate::Refuse, [&] {
        // The command may change something in the device, so a null buffer has to be refused
        // before it is sent.
        requirePointers(answer);
        // In the place of a mnemonic the text goes out as it stands, with its separators.
        std::string data = TextCommand(ownedText(command)).exchange(facade, OnFailure::NeverRecord).text();
        // The host gets the answer without its first byte. Erasing from an empty text does
        // nothing, so an empty answer gives an empty text. After a failed exchange this line is
        // not reached and the host's buffer is not written.
        HostBuffer(answer).writeText(data.erase(0, 1));
    });
}

}  // namespace morw::api

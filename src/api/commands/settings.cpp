#include "api/commands/settings.hpp"

#include "api/commands/esc_request.hpp"
#include "api/commands/text_command.hpp"
#include "legacy/engine/number_text.hpp"

namespace morw::api {
namespace {

constexpr int32_t firstAttribute = 1;
constexpr int32_t secondAttribute = 2;

Answer exchangeFooterLine(Morwick& facade, int32_t line) {
    constexpr std::string_view signature =
        "int32_t readFooterLineSTX(morw::Morwick&, int32_t, char*, int32_t*, int32_t*)";
    out::LoggerInterface& logger = *facade.logger();

    const TextCommand command("YFR", {field('A', line)});
    command.send(OnFailure::Record);
    logger.dump(facade.logTime(), command.data(), signature, "entry");
    try {
        Answer answer = command.receive(facade, OnFailure::Record);
        logger.dump(facade.logTime(), answer.text(), signature, "entry");
        return answer;
    } catch (const Failure& failure) {
        logger.errorLine(facade.logTime(), "Last Error = " + std::to_string(failure.code), signature,
                         "return ErrorLastError");
        throw;
    }
}

}  // namespace

void writeFooterLinesSTX(Morwick& facade, int32_t line, std::string_view text, int32_t attributes, uint32_t last) {
    TextCommand("YFW", {field('A', line), field('B', text), field('C', attributes & firstAttribute),
                        field('D', attributes >= secondAttribute ? 1 : 0), field('E', last)})
        .exchange(facade, OnFailure::Record);
}

FooterLineStyle readFooterLineSTX(Morwick& facade, int32_t line, const HostBuffer& text) {
    const Answer answer = exchangeFooterLine(facade, line);
    const Answer first = answer['C'];
    const Answer second = answer['D'];
    const Answer last = answer['E'];
    answer.require(text.writeText(answer['B'].text()));

    const bool hasFirst = first.number() != 0;
    const bool hasSecond = second.number() != 0;
    const uint32_t value = last.number();
    return {.attributes = (hasFirst ? firstAttribute : 0) | (hasSecond ? secondAttribute : 0),
            .value = hasFirst ? std::optional(value) : std::nullopt};
}

ClockFields readClockSTX(Morwick& facade) {
    const Answer answer = TextCommand(stxCommandNames::readClock).exchange(facade, OnFailure::DeviceError)['A'];
    const std::string& digits = answer.text();

    ClockFields clock{};
    answer.require(digits.size() == 2 * clock.size() && digits.find_first_not_of("0123456789") == std::string::npos);
    for (size_t index = 0; index < clock.size(); ++index) {
        clock[index] = std::stoi(digits.substr(2 * index, 2));
    }
    return clock;
}

void changeTimeSTX(Morwick& facade, const ClockFields& clock) {
    std::string digits;
    for (const int32_t value : clock) {
        // Nothing separates the fields, so a third character would shift those after it.
        require(value >= 0 && value <= 99, MORWICK_E_PARAMETER);
        digits += legacy::SignedToDecimalText(value, 2);
    }
    TextCommand(stxCommandNames::writeClock, {field('A', digits)}).exchange(facade, OnFailure::DeviceError);
}

void readUniqueNumberSTX(Morwick& facade, const HostBuffer& number) {
    const Answer answer = TextCommand("FNR").exchange(facade, OnFailure::DeviceError);
    answer.require(number.writeText(answer['B'].text()));
}

void writeCashierCodeSTX(Morwick& facade, int32_t till, std::string_view cashier) {
    require(till >= 0, MORWICK_E_BAD_VALUE);
    requireFrameSafe(cashier);
    TextCommand("YNW", {field('F', legacy::SignedToDecimalText(till, 2))}).exchange(facade, OnFailure::NeverRecord);
    TextCommand("YOW", {field('K', convertCStringFromCP1250ToCurrentCodePage(cashier))})
        .exchange(facade, OnFailure::NeverRecord);
}

void setVATSTX(Morwick& facade, const std::array<int32_t, rateCount>& rates) {
    const auto rate = [&](char letter) { return amountField(letter, rates[letter - 'A']); };
    TextCommand("FTW", {group('A', {rate('A'), rate('B'), rate('C'), rate('D'), rate('E'), rate('F'), rate('G')})})
        .exchange(facade, OnFailure::DeviceError);
}

void openDrawerSTX(Morwick& facade) {
    TextCommand("LDO").exchange(facade, OnFailure::Record);
}

}  // namespace morw::api

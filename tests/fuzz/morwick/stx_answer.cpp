/*
 * Sends one fixed request and lets the input answer it. The first nine bytes choose how the
 * answer's fields are read, and the rest are what the device sends back.
 */
#include "fuzz/morwick/engine_line.hpp"
#include "fuzz/morwick/targets.hpp"
#include "legacy/engine/frame_exchange.hpp"

namespace fuzz {

using namespace morw::legacy;

namespace {

/// What the commands do with the fields of an answer.
void readFields(const TFraMeString& data, InputReader& input) {
    TFraMeString field;
    data.GetField(input.byte() % 8, field);
    field.ParseUnsignedInRange(input.byte(), 1000, 0, true);
    // The copy leaves `field` as it was for the steps after the amount.
    TFraMeString amount = field;
    amount.ParseAmount(AmountForm{input.byte() % 2}, AmountForm{input.byte() % 2});
    field.StripLeadingZeros();
    field.Trim();

    const char separators[] = {GS, RS, US};
    TFraMeString part;
    field.GetTaggedPart(separators[input.byte() % 3], static_cast<char>(input.byte()), input.byte() % 4,
                        input.byte() % 4, part);
    part.ParseUnsigned(0, false);
}

}  // namespace

void stxAnswer(Input input) {
    InputReader choices(input.first(std::min<size_t>(input.size(), 9)));
    InputReader answers(input.subspan(std::min<size_t>(input.size(), 9)));
    const EngineLine line(answers);

    InitFrame(LegacyRequestFrame);
    LegacyRequestFrame.data.text = "SCF";
    // An answer is awaited only when sending gave 0. Its code is not looked at, so the fields are
    // read even from an answer that was refused.
    if (SendFrame(LegacyRequestFrame) == 0) {
        ReceiveAnswerFrame(LegacyRequestFrame, LegacyAnswerFrame);
        readFields(LegacyAnswerFrame.data, choices);
    }
}

}  // namespace fuzz

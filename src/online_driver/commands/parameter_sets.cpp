// The parameter sets EPAR, EMF and EPNG, and the commands CERT, "!e" and EDB. Their texts are never converted.

#include <span>

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

// The printer's limits, which are below the room of the fields.
constexpr size_t longTextRoom = 201;
constexpr size_t shortTextRoom = 65;

// Each kind of EPAR set adds numbers to the one before it.
constexpr int32_t basicSet = 0;
constexpr int32_t fourNumberSet = 1;
constexpr int32_t nineNumberSet = 2;
constexpr int32_t tenNumberSet = 3;

CommandFrame& withBasicSet(CommandFrame& frame, const EparRecord& record) {
    return frame.mnemonic("@EPAR")
        .texts(unchanged(record.text1))
        .numbers(record.value1, record.value2, record.value3)
        .texts(unchanged(record.text2));
}

// The kind is the one character before the mnemonic.
int32_t kindOfAnswer(std::string_view text) {
    const size_t mnemonic = text.find("?EPAR");
    if (mnemonic == 0 || mnemonic == std::string_view::npos) {
        return basicSet;
    }
    return leadingNumber<int32_t>(text.substr(mnemonic - 1, 1)).value_or(basicSet);
}

}  // namespace

bool OnlineFDev::handleCode50(const EparRecord& record) {
    return send(withBasicSet(beginFrame(), record));
}

bool OnlineFDev::handleCode63(const EparRecord& record) {
    if (record.kind == basicSet) {
        return handleCode50(record);
    }
    CommandFrame& frame = beginFrame(record.kind, emptyParameter);
    if (record.kind == fourNumberSet) {
        return send(frame.mnemonic("@EPAR").texts(unchanged(record.text1)).slashTexts("", "", "").texts(""));
    }
    withBasicSet(frame, record);
    if (record.kind == nineNumberSet || record.kind == tenNumberSet) {
        frame.numbers(firstOf(record.numbers, record.kind == tenNumberSet ? 5 : 4));
    }
    return send(frame);
}

bool OnlineFDev::handleCode51(EparRecord& record) {
    if (record.kind < basicSet || record.kind > tenNumberSet) {
        record.kind = basicSet;
    }
    return send(beginFrame(record.kind, emptyParameter).mnemonic("?EPAR").appendCR());
}

bool OnlineFDev::handleCode52(EparRecord& record) {
    Answer answer = readAnswer("?EPAR");
    const int32_t kind = record.kind == basicSet ? basicSet : kindOfAnswer(reply().text());
    answer.set(record.kind, kind)
        .line({record.text1, longTextRoom})
        .numbers(record.value1, record.value2, record.value3)
        .texts(std::span(record.text2, shortTextRoom));
    const std::span numbers(record.numbers);
    if (kind >= fourNumberSet && kind <= tenNumberSet) {
        answer.numbers(numbers.first(4));
    }
    if (kind == nineNumberSet || kind == tenNumberSet) {
        answer.numbers(numbers.last(5));
    }
    if (kind == tenNumberSet) {
        answer.numbers(numbers[4]);
    }
    return answer.store();
}

bool OnlineFDev::handleCode82(const CertRecord& record) {
    return send(beginFrame()
                    .mnemonic("@CERT")
                    .numbers(record.value1, record.value2, record.value3)
                    .texts(unchanged(openText(record.text))));
}

bool OnlineFDev::handleCode83(const EmfRecord& record) {
    CommandFrame& frame =
        beginFrame(record.flag1, record.flag2, emptyParameter).mnemonic("@EMF").texts(unchanged(record.text));
    if (record.flag1 != 0) {
        frame.numbers(record.value1);
    }
    if (record.flag2 != 0) {
        frame.appendInt(record.value2);
    }
    return send(frame.appendSlash());
}

bool OnlineFDev::handleCode84() {
    return send(beginFrame().mnemonic("?EMF"));
}

bool OnlineFDev::handleCode85(EmfRecord& record) {
    return readAnswer("?EMF").line({record.text, longTextRoom}).numbers(record.value1, record.value2).store();
}

bool OnlineFDev::handleCode86(const Code86Record& record) {
    return send(beginFrame().mnemonic("!e").numbers(record.parameter1, record.parameter2, record.parameter3,
                                                    record.parameter4));
}

bool OnlineFDev::handleCode87(Code86Record& record) {
    Answer answer = readAnswer("!e");
    const int32_t status = answer.nextInt();
    if (status == 0 || status == 1) {
        answer.numbers(record.parameter3, record.parameter4, record.value1, record.value2, record.value3)
            .line(record.text);
    }
    return answer.set(record.status, status).store();
}

bool OnlineFDev::handleCode88(const EdbRecord& record) {
    return send(beginFrame(record.mode).mnemonic("?EDB").numbers(record.value1, record.value2));
}

bool OnlineFDev::handleCode89(EdbRecord& record) {
    Answer answer = readAnswer();
    if (record.mode == 0) {
        answer.after("?EDB").numbers(record.value1, record.value2, record.value3);
    } else if (record.mode == 1 || record.mode == 2) {
        answer.require(reply().skipPast("P") && reply().contains("?EDB"));
        if (const std::string_view parameters = reply().textUpTo("?EDB"); !parameters.empty()) {
            reply().skipLoneChecksum();
            const int32_t replyKind = answer.checked(leadingNumber<int32_t>(parameters));
            answer.set(record.replyKind, replyKind);
            if (replyKind == 0) {
                answer.numbers(record.value1, record.value2, record.value4);
            }
        }
    }
    return answer.store();
}

bool OnlineFDev::handleCode90(const EdbRecord& record) {
    return send(beginFrame().mnemonic("!EDB").numbers(record.value4));
}

bool OnlineFDev::handleCode91(const EpngRecord& record) {
    return send(beginFrame().mnemonic("@EPNG").numbers(record.value1, record.value2, record.value3));
}

bool OnlineFDev::handleCode92() {
    return send(beginFrame().mnemonic("?EPNG"));
}

bool OnlineFDev::handleCode93(EpngRecord& record) {
    return readAnswer("?EPNG").numbers(record.value1, record.value2, record.value3).store();
}

}  // namespace quorel

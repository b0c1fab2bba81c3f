// Requests for printouts from the device's archive. They hold plain values and check nothing.
#pragma once

#include <cstdint>

#include "stx/data/entity/entity.hpp"

namespace morw::stx::data::req {

/// RRP: a receipt from the device's history, or its QR code. Without numbers it is the last receipt.
struct RemotePrintoutRequest final : entity::Record<RemotePrintoutRequest> {
    /// `ByTexts` needs `byteValue` and both texts, `ByNumber` needs `number1`; the other two take both numbers or none.
    enum Kind : int32_t { ByTexts = 10, ByNumber = 13, Receipt = 14, ReceiptQr = 17 };

    explicit RemotePrintoutRequest(int32_t printoutKind, std::optional<int32_t> first = std::nullopt,
                                   std::optional<int32_t> second = std::nullopt)
        : kind(printoutKind), number1(first), number2(second) {}

    static ptr create();
    static ptr create(int32_t number1, int32_t number2);
    static ptr createQr();
    static ptr createQr(int32_t number1, int32_t number2);

    int32_t kind;
    int32_t option = 1;
    std::optional<uint8_t> byteValue;
    std::optional<std::string> text1;
    std::optional<std::string> text2;
    std::optional<int32_t> number1;
    std::optional<int32_t> number2;
};

/// DPC and dPC: printouts from the electronic journal.
struct PrintoutsRange final : entity::Record<PrintoutsRange> {
    /// The two kinds of range differ in the records that carry their bounds.
    enum Kind : int32_t { FirstKindOfRange = 1, SecondKindOfRange, WithoutRange };

    PrintoutsRange(int32_t rangeKind, int32_t value, int32_t first, int32_t last)
        : kind(rangeKind), parameter(value), from(first), to(last) {}

    /// A `Kind`, but not checked: any other value names no range.
    int32_t kind;
    int32_t parameter;
    int32_t from;
    int32_t to;
};

}  // namespace morw::stx::data::req

// The text frames that put lines into an open receipt. Amounts are in grosze; texts go out as the caller wrote them.
// A text that could add fields to its frame is refused before anything is sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/facade/facade.hpp"

namespace morw::api {

/// Checks head and paper on the models that would otherwise take a line that they cannot print.
void checkBeforeLineSTX(Morwick& facade);

struct SaleLine {
    /// 0 voids an earlier line. So does a negative number on the byte path.
    int32_t sale;
    std::string_view name;
    /// 1 to 7; a text frame also takes the digit or the letter.
    int32_t taxRate;
    /// The number of a fixed remark that is printed with the item.
    int32_t communicate;
    int32_t quantity;
    int32_t quantityDecimals;
    std::string_view unit;
    int32_t price;
};

/// An `amount` of 0 is replaced by the line's value. Head and paper are checked again after the device has taken the
/// line, so a raised head or a lack of paper can be the result of a line that was sold: a blind retry sells it twice.
void receiptItemSTX(Morwick& facade, const SaleLine& line, std::string_view description, int32_t& amount);

/// `kind`: 0 and 1 enter, 2 and 3 take back; the even ones a package sold, the odd ones a package returned.
void packageItemSTX(Morwick& facade, int32_t kind, std::string_view number, int32_t quantity, int32_t price);

/// A discount or a surcharge.
struct PriceChange {
    /// 0 is a surcharge.
    int32_t kind;
    /// In grosze, or in hundredths of a per cent.
    int32_t value;
    /// 0 takes an earlier change back.
    int32_t applied = 1;
    bool isAmount = false;
};

/// The frame names no item: the driver takes a percentage of, and books the change on, its record of the item that
/// `itemName` and a non-zero `itemRate` name, else of the last one. A percentage of an item that the driver has no
/// record of is not sent. `text` is printed with an amount only.
void discountOrSurchargeSTX(Morwick& facade, const PriceChange& change, std::optional<std::string_view> itemName,
                            int32_t itemRate, std::string_view text);
void discountOrSurchargeShortSTX(Morwick& facade, const PriceChange& change);

/// On the subtotal, or on that of one `rate`. A value of 0 is not sent.
void discountOrSurchargeToSubtotalSTX(Morwick& facade, const PriceChange& change, int32_t rate = 0,
                                      bool isAdvance = false, std::string_view name = {});

void printSubtotalSTX(Morwick& facade);
void printResumeSTX(Morwick& facade);

/// The purchaser's tax number takes up to two lines of this width.
inline constexpr size_t nipLineWidth = 42;

// The purchaser's tax number, in the two forms of "LNP". A device driven by text frames takes the whole number in one
// field, and a failure is recorded; a byte-protocol model that takes text frames wants its two lines in two fields and
// in its code page, and a failure is stored only.
void receiptPurchaserNIPSTX(Morwick& facade, std::string_view nip);
void receiptPurchaserNIPInLinesSTX(Morwick& facade, std::string_view nip);

/// The size of the host's buffer for the text of a cancellation reason.
inline constexpr size_t reasonTextCapacity = 151;

void cancellationReasonSTX(Morwick& facade, int32_t* number, char* text);

}  // namespace morw::api

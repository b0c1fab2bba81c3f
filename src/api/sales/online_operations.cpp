#include "api/sales/online_operations.hpp"

#include <string>

#include "api/commands/text_command.hpp"
#include "stx/actions/ecr.hpp"
#include "stx/data/req/sale.hpp"

namespace morw::api {
namespace {

namespace req = stx::data::req;
using stx::Amount;

int32_t deductFromReceipt(Morwick& facade, std::string_view signature, req::DiscountOrAdvance::Kind kind,
                          const char* description, int32_t amount, int32_t taxRate) {
    return runBody(facade, signature, Gate::None, [&] {
        require(usesStx(), MORWICK_E_NOT_SUPPORTED);
        facade.handlePendingError(Gate::Refuse);
        facade.ecr()->LDS(
            req::DiscountOrAdvance::create(ownedText(description), static_cast<Amount>(amount), taxRate, kind));
    });
}

}  // namespace

int32_t PaymentAuthorization(Morwick& facade, int32_t amount, int32_t* result) {
    return runBody(facade, "int32_t PaymentAuthorization(morw::Morwick&, int32_t, int32_t*)", Gate::Refuse, [&] {
        requirePointers(result);
        const Answer answer =
            TextCommand("LPA", {field('A', amount), field('B', "0")}).exchange(facade, OnFailure::NeverRecord);
        const uint32_t outcome = answer['A'].number();
        // An answer without its second number is not to be trusted.
        answer['B'].number();
        writeHostValue(result, static_cast<int32_t>(outcome));
    });
}

int32_t UserLogin(Morwick& facade, const char* user, const char* password) {
    return runBody(facade, "int32_t UserLogin(morw::Morwick&, const char*, const char*)", Gate::Refuse, [&] {
        // The engine keeps both values out of the log.
        TextCommand("OLU", {field('A', ownedText(user)), field('B', ownedText(password))})
            .exchange(facade, OnFailure::NeverRecord);
    });
}

int32_t SettleAdvance(Morwick& facade, const char* description, int32_t amount, int32_t taxRate) {
    return deductFromReceipt(facade, "int32_t SettleAdvance(morw::Morwick&, const char*, int32_t, int32_t)",
                             req::DiscountOrAdvance::Advance, description, amount, taxRate);
}

int32_t DiscountOnSoldItem(Morwick& facade, const char* description, int32_t amount, int32_t taxRate) {
    return deductFromReceipt(facade, "int DiscountOnSoldItem(morw::Morwick&, const char*, int, int)",
                             req::DiscountOrAdvance::Discount, description, amount, taxRate);
}

int32_t ReceiptTaxi(Morwick& facade, const char* registrationNumber, const char* number, const char* begin,
                    const char* end, int32_t distance, int32_t price, int32_t taxRate) {
    constexpr std::string_view signature =
        "int32_t ReceiptTaxi(morw::Morwick&, const char*, const char*, const char*, const char*, int, int, int)";
    return runBody(facade, signature, Gate::None, [&] {
        require(usesStx(), MORWICK_E_BAD_VALUE);
        facade.handlePendingError(Gate::Refuse);
        const auto fare = static_cast<Amount>(price);
        facade.ecr()->LOR(req::TaxiReceipt::create(ownedText(registrationNumber), ownedText(number), ownedText(begin),
                                                   ownedText(end), distance, fare, taxRate));
        facade.ecr()->LCL(req::ReceiptSum::create(fare));
    });
}

}  // namespace morw::api

#include "api/sales/cancellation_reason.hpp"

#include <algorithm>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/receipt_lines.hpp"
#include "api/core/connection.hpp"
#include "platform/cp1250.hpp"

namespace morw::api {
namespace {

struct Reason {
    uint8_t code;
    std::string_view text;
};

/// A device of the byte protocol gives the code alone.
constexpr Reason reasons[] = {
    {' ', "Receipt unieważniony programowo (sekwecj? ESC, 23H)"_cp1250},
    {'1',
     "Odebranie znaku różnego od Esc w momencie oczekiwania na sekwencję Esc,XXH lub sekwencja Esc,XXH"
     " nieznana w paragonie lub niewłaściwa w danym momencie"_cp1250},
    {'2', "Nieprawidłowa wartość rabatu (mniejsza od 1 lub większa od 99)"_cp1250},
    {'3',
     "Nieprawidłowa kolejność sekwencji paragonowych lub powtórzenie paragonowych sekwencji "
     "jednokrotnych"_cp1250},
    {'4', "Przekroczona maksymalna długość paragonu"_cp1250},
    {'5', "Przekroczona maksymalna liczba linii drukowanych za pomocą sekwencji Esc,09H"_cp1250},
    {'6', "Przekroczony maksymalny czas wystawiania paragonu"},
    {'7', "Niezgodność sumy do zapłaty przesłanej z komputera z wyliczoną przez drukarkę"_cp1250},
    {'A', "Znak niedrukowalny w nazwie paragonu (o kodzie mniejszym od 20H)"},
    {'B', "Mniej niż 5 znaków znaczących w nazwie towaru"_cp1250},
    {'C', "Nastąpiło zablokowanie towaru (zmiana stawki na mniejszą a następnie próba powrotu na większą)"_cp1250},
    {'D', "Brak miejsca na zapis towaru w bazie sum"},
    {'E', "Brak miejsca na zapis towaru w bazie nazw"},
    {'F', "Przekroczona maksymalna ilość towaru (6 cyfr znaczących)"_cp1250},
    {'G', "Przekroczona maksymalna cena towaru (większa od 9999999,99)"_cp1250},
    {'H', "Sekwencja Esc,ST nie wystąpiła w oczekiwanym miejscu"_cp1250},
    {'I', "Stawka podatku w sekwencji Esc,ST nie w zakresie od A do G lub użyta stawka nie zdefiniowana"_cp1250},
    {'J', "Ujemne saldo z towaru dla którego realizowana jest pozycja korekcyjna"_cp1250},
    {'K',
     "Wartość pozycji (iloczyn ilości towaru i ceny) niezgodna z przesłaną z komputera lub przekracza "
     "maksymalną wartość"_cp1250},
    {'R', "Zerowa wartość pozycji"_cp1250},
    {'S', "Przekroczona maksymalna kwota na paragon (9999999,99 zł)"_cp1250},
    {'T', "Zerowa wartość sumy paragonu"_cp1250},
    {'U', "Kwota z narzutem przekracza maksymalną"_cp1250},
    {'W', "Rabat / narzut nie po pozycji sprzedaży"_cp1250},
    {'X', "Timeout odbierania danych z komputera"},
    {'Y', "Błędne dane w płatności walutowej"_cp1250},
};

}  // namespace

int32_t CancellationReason(Morwick& facade, int32_t* reasonCode, char* reasonText) {
    return runBody(facade, "int32_t CancellationReason(morw::Morwick&, int32_t*, char*)", Gate::Clear, [&] {
        if (usesStx()) {
            return cancellationReasonSTX(facade, reasonCode, reasonText);
        }
        requirePointers(reasonCode, reasonText);
        connectIfNeeded(facade);
        const uint8_t code = run(esc::cancellationReason).u8(1);
        const auto* const reason = std::ranges::find(reasons, code, &Reason::code);
        writeHostValue(reasonCode, code);
        HostBuffer(reasonText, reasonTextCapacity).writeText(reason != std::end(reasons) ? reason->text : "");
    });
}

}  // namespace morw::api

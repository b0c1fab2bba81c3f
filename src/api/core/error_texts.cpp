#include "api/core/error_texts.hpp"

#include <algorithm>

#include "api/facade/body.hpp"
#include "legacy/engine/error_cells.hpp"
#include "platform/cp1250.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

struct Description {
    int32_t code;
    std::string_view text;
};

// Hosts show and match these texts, so they stay letter for letter, their slips included.
// clang-format off
constexpr Description descriptions[] = {
    {MORWICK_OK, ""},
    {MORWICK_E_UNHANDLED_ERROR, "Uruchomiono funkcję po błędzie powstałym w poprzedniej funkcji."_cp1250},
    {MORWICK_E_CANNOT_OPEN_PORT, "Nie można otworzyć portu szeregowego (brak portu w systemie)."_cp1250},
    {MORWICK_E_PORT_ALREADY_OPEN, "Nie można otworzyć portu szeregowego (port jest już otwarty)."_cp1250},
    {MORWICK_E_SEND_TIMEOUT, "Timeout nadawania. Należy sprawdzić połączenie drukarka - komputer."_cp1250},
    {MORWICK_E_RECEIVE_TIMEOUT, "Timeout odbierania. Należy sprawdzić połączenie drukarka - komputer i zgodność szybkości transmisji."_cp1250},
    {MORWICK_E_BAD_ANSWER, "Niepoprawna odpowiedź z drukarki. Należy sprawdzić połączenie drukarka - komputer i zgodność szybkości transmisji"_cp1250},
    {MORWICK_E_NAK, "NAK na sekwencję sterujacą. Rozkaz nieznany lub niemożliwy do wykonania w tym momencie."_cp1250},
    {MORWICK_E_TCP_TIMEOUT, "Timeout dla połączenia TCP/IP."_cp1250},
    {MORWICK_E_MISSING_INPUT, "Brak danych wymaganych wejściowych."_cp1250},
    {MORWICK_E_NOT_CONNECTED, "Komunikacja nie zainicjowana."_cp1250},
    {MORWICK_E_NO_MANUFACTURER_DATA, "Brak danych producenta. Należy wezwać serwis."_cp1250},
    {MORWICK_E_SERVICE_JUMPER, "Zwora w pozycji serwisowej. Należy wezwać serwis aby przestawić zworę serwisową w pozycję normalną."_cp1250},
    {MORWICK_E_NO_PRINTER_CONTROLLER, "Brak komunikacji z kontrolerem drukarki. Należy wezwać serwis."_cp1250},
    {MORWICK_E_PRINTER_FAILURE, "Awaria drukarki. Należy wezwać serwis."_cp1250},
    {MORWICK_E_NO_USER_DATA, "Brak danych użytkownika. Należy ustawić dane użytkownika programem serwisowym."_cp1250},
    {MORWICK_E_READ_ONLY, "Moduł fiskalny w trybie TYLKO ODCZYT. Należy wezwać serwis."_cp1250},
    {MORWICK_E_NO_CUSTOMER_DISPLAY, "Brak wyświetlacza klienta. Należy sprawdzić podłączenie wyświetlacza."_cp1250},
    {MORWICK_E_CMOS_ERASED, "Skasowana pamięć CMOS. Należy ustawić zegar programem serwisowym."_cp1250},
    {MORWICK_E_DAILY_REPORT_OVERDUE, "Zaległy raport dobowy do wykonania. Należy wykonać raport dobowy."_cp1250},
    {MORWICK_E_NO_PAPER, "Brak papieru w drukarce. Należy uzupełnić papier w drukarce i jeżli wydruk został zatrzymany wznowić go."_cp1250},
    {MORWICK_E_DOCUMENT_PENDING, "W pamięci znajduje się dokument do wydrukowania. Należy zaczekać na koniec wydruku."_cp1250},
    {MORWICK_E_STILL_PRINTING, "W buforze drukowania są znaki do wydrukowania. Należy zaczekać na koniec wydruku."_cp1250},
    {MORWICK_E_PRINT_STOPPED, "Wydruk zatrzymany z powodu braku papieru. Należy wznowić wydruk."_cp1250},
    {MORWICK_E_NO_VAT_RATES, "Brak stawek podatkowych w drukarce. Należy ustawić stawki podatkowe programem serwisowym."_cp1250},
    {MORWICK_E_NO_PORT_SETTINGS, "Nieustawione parametry komunikacji (numer portu). Należy otworzyć port szeregowy o właściwym numerze."_cp1250},
    {MORWICK_E_RECEIPT_OPEN, "Paragon rozpoczęty. Funkcja niemożliwa do wykonania w czasie otwartego paragonu."_cp1250},
    {MORWICK_E_NO_RECEIPT, "Paragon nierozpoczęty. Funkcja niemożliwa do wykonania poza paragonem."_cp1250},
    {MORWICK_E_NAME_TOO_SHORT, "Za mało znaków znaczących w nazwie. Należy zmienć (wydłużyć) nazwę towaru."_cp1250},
    {MORWICK_E_ITEM_RATE, "Parametr <Stawka> w ReceiptItem poza zakresem."_cp1250},
    {MORWICK_E_ITEM_MESSAGE, "Parametr <Komunikat> w ReceiptItem poza zakresem."_cp1250},
    {MORWICK_E_ITEM_QUANTITY, "Parametr <Ilosc> w ReceiptItem poza zakresem."_cp1250},
    {MORWICK_E_ITEM_PRECISION, "Parametr <MP> w ReceiptItem poza zakresem."_cp1250},
    {MORWICK_E_ITEM_UNIT, "Parametr <Jedn> w ReceiptItem poza zakresem."_cp1250},
    {MORWICK_E_ITEM_PRICE, "Parametr <Cena> w ReceiptItem poza zakresem."_cp1250},
    {MORWICK_E_ITEM_VALUE, "Parametr <Wartosc> w ReceiptItem różny od <Ilosc>*<Cena>."_cp1250},
    {MORWICK_E_RECEIPT_CANCELLED, "Nastąpiło unieważnienie paragonu. Należy sprawdzić przyczynę unieważnienia."_cp1250},
    {MORWICK_E_NO_SALES, "Zerowy licznik paragonów (brak sprzedaży po rap.dobowym)."_cp1250},
    {MORWICK_E_DRAWER_NUMBER, "Parametr <DrawerNumber> w OpenDrawer poza zakresem."_cp1250},
    {MORWICK_E_NOT_ON_THIS_MODEL, "Rozkaz niedostępny w tym urządzeniu lub w tej wersji programu."_cp1250},
    {MORWICK_E_SELECTOR, "Parametr <Param> w PackageItem poza zakresem."_cp1250},
    {MORWICK_E_OUT_OF_RANGE, "Parametr przekazany do funkcji poza zakresem."_cp1250},
    {MORWICK_E_NO_FREE_LINE, "Wszystkie linie po paragonie zajęte."_cp1250},
    {MORWICK_E_VAT_NOT_WRITTEN, "Stawki podatkowe niezapisane."_cp1250},
    {MORWICK_E_SALES_SINCE_REPORT, "Niezerowy licznik paragonów."_cp1250},
    {MORWICK_E_REPORT_DATES, "Błędne daty dla raportu okresowego."_cp1250},
    {MORWICK_E_NO_REPORTS, "Brak raportów w podanym okresie."_cp1250},
    {MORWICK_E_REPORT_NUMBERS, "Błędne numery dla raportu okresowego."_cp1250},
    {MORWICK_E_MONTH_NOT_ENDED, "Niezakończony miesiąc."_cp1250},
    {MORWICK_E_PARAMETER, "Parametr N poza zakresem."_cp1250},
    {MORWICK_E_NOT_IN_THIS_VERSION, "Rozkaz niedostępny w tym urządzeniu lub w tej wersji programu."_cp1250},
    {MORWICK_E_NULL_POINTER, "Wskaźnik do parametru funkcji równy NULL. Należy zaalokować pamięć na dane zwracane przez funkcję."_cp1250},
    {MORWICK_E_RATE_UNDEFINED, "Stawka niezdefiniowana."_cp1250},
    {MORWICK_E_ITEM_VALUE_TOO_LARGE, "Przekroczona maksymalna wartość pozycji paragonowej."_cp1250},
    {MORWICK_E_CLOCK_SHIFT_ZERO, "Nie można przestawić zegara o 0 minut."_cp1250},
    {MORWICK_E_CLOCK_SHIFT_TOO_LARGE, "Nie można przestawić zegara o więcej niż 60 minut."_cp1250},
    {MORWICK_E_CLOCK_ALREADY_SHIFTED, "Nie można przestawić zegara więcej niż raz w ciągu doby."_cp1250},
    {MORWICK_E_CONTROL_CHARACTER, "W ciągu znaków wystąpić znak o kodzie niższym niż 0x20 (spacja)."_cp1250},
    {MORWICK_E_XOR_CHECKSUM, "Błąd sumy kontrolnej XOR."_cp1250},
    {MORWICK_E_DATA_INCOMPLETE, "Do drukarki nie przesłano wszystkich danych."_cp1250},
    {MORWICK_E_SAME_DATA, "Przesłano ponownie te same dane."_cp1250},
    {MORWICK_E_DAILY_REPORT_NEEDED, "Należy wykonać raport dobowy aby wydrukować poprzednie dane."_cp1250},
    {MORWICK_E_CANNOT_OPEN_FILE, "Nie można otworzyć pliku."_cp1250},
    {MORWICK_E_BAD_BITMAP, "Błędny format pliku *.bmp."_cp1250},
    {MORWICK_E_TOO_MANY_PACKAGES, "Zbyt dużo sprzedanych opakowań."_cp1250},
    {MORWICK_E_BAD_VALUE, "Błędny parametr funkcji."_cp1250},
    {MORWICK_E_NOT_SUPPORTED, "Drukarka fiskalna nie wspiera tego typu odczytu/zapisu. Należy użyć innego typu odczytu/zapisu."_cp1250},
    {MORWICK_E_UNKNOWN_RECORD, "Rekord nieznanego typu (nie raport dobowy i nie stawki podatkowe)."_cp1250},
    {MORWICK_E_NO_MORE_VAT_RECORDS, "Brak kolejnych definicji stawek podatkowych."_cp1250},
    {MORWICK_E_NOTHING_PRINTED, "Nie powstał wydruk."_cp1250},
    {MORWICK_E_UNPRINTABLE_TEXT, "Przesłany napis zawiera znaki niedrukowalne."_cp1250},
    {MORWICK_E_ARTICLE_LOCKED, "Towar o takiej nazwie został zablokowany."_cp1250},
    {MORWICK_E_NAME_TOO_LONG, "Zbyt długa nazwa towaru."_cp1250},
    {MORWICK_E_TEXT_TOO_LONG, "Zbyt długi parametr tekstowy."_cp1250},
    {MORWICK_E_HEAD_RAISED, "Podniesiona głowica drukująca. Zamknij pokrywę papieru."_cp1250},
    {MORWICK_E_PAPER_OUT, "Brak papieru w drukarce. Należy uzupełnić papier w drukarce i jeżli wydruk został zatrzymany wznowić go."_cp1250},
    {MORWICK_E_STX, "Błąd protokołu TavexSTX."_cp1250},
    {MORWICK_E_INTERNAL, "W bibliotece wystapił wewnętrzny wyjątek."_cp1250},
};
// clang-format on

std::string_view describe(int32_t code) {
    const auto* const found = std::ranges::find(descriptions, code, &Description::code);
    return found != std::end(descriptions) ? found->text : "Nieznany błąd (prawdopodobnie systemowy)."_cp1250;
}

std::string askDeviceForDescription(Morwick& facade) {
    int32_t number = 0;
    check(LastSTXError(facade, &number));
    const auto description = facade.ecr()->actionsSet()->YER(stx::entity::Integer::create(number));
    displayDebugInformation(facade, "Error description = %s", description->value().c_str());
    legacy::LegacyExtendedError = 0;
    return description->value();
}

}  // namespace

int32_t pErrMessage(Morwick& facade, int32_t errNo, char* description) {
    return runBody(facade, "int32_t pErrMessage(morw::Morwick&, int, char*)", Gate::None, [&]() -> int32_t {
        requirePointers(description);
        displayDebugInformation(facade, "Sent to function pErrMessage:\n1.ErrNo: %d\n", errNo);
        if (usesStx() && (legacy::LegacyExtendedError != 0 || errNo == MORWICK_E_STX)) {
            HostBuffer(description).writeText(askDeviceForDescription(facade));
            return MORWICK_OK;
        }
        HostBuffer(description).writeText(describe(errNo));
        return errNo;
    });
}

int32_t LastSTXError(Morwick& facade, int32_t* errorNo) {
    return runBody(facade, "int LastSTXError(morw::Morwick&, int*)", Gate::None, Ladder::Translating, [&] {
        requirePointers(errorNo);
        facade.setError(MORWICK_OK);
        writeHostValue(errorNo, legacy::LegacyExtendedError != 0 ? static_cast<int32_t>(legacy::LegacyExtendedError)
                                                                 : facade.ecr()->actionsSet()->YLE()->value());
    });
}

}  // namespace morw::api

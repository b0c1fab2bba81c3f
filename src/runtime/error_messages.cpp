// The descriptions that error records give for result codes. The host's `pErrMessage` and the engine have tables of
// their own, worded differently; people search logs for these texts, so even their slips stay.
#include <algorithm>
#include <string_view>

#include "morwick/result_codes.h"
#include "runtime/exceptions.hpp"

namespace morw::ex {
namespace {

struct ErrorMessage {
    uint32_t code;
    std::string_view text;
};

// These have a description, though no function of the library gives them.
constexpr uint32_t deviceErrorWithText = 252;
constexpr uint32_t javaBindingError = 253;

constexpr ErrorMessage errorMessages[] = {
    {MORWICK_OK, "OK"},
    {MORWICK_E_UNHANDLED_ERROR, "Uruchomiono funkcję po błędzie powstałym w poprzedniej funkcji."},
    {MORWICK_E_CANNOT_OPEN_PORT, "Nie można otworzyć portu szeregowego (brak portu w systemie)."},
    {MORWICK_E_PORT_ALREADY_OPEN, "Nie można otworzyć portu szeregowego (port jest już otwarty)."},
    {MORWICK_E_UNSUPPORTED_DEVICE, "Podłączone urządzenie nie jest obsługiwane w tej wersji biblioteki."},
    {MORWICK_E_SEND_TIMEOUT, "Timeout nadawania. Należy sprawdzić połączenie drukarka - komputer."},
    {MORWICK_E_RECEIVE_TIMEOUT,
     "Timeout odbierania. Należy sprawdzić połączenie drukarka - komputer i zgodność szybkości transmisji."},
    {MORWICK_E_BAD_ANSWER,
     "Niepoprawna odpowiedź z drukarki. Należy sprawdzić połączenie drukarka - komputer i zgodność szybkości "
     "transmisji."},
    {MORWICK_E_NAK, "NAK na sekwencją sterujacą. Rozkaz nieznany lub niemożliwy do wykonania w tym momencie."},
    {MORWICK_E_TCP_TIMEOUT, "Timeout dla połączenia TCP/IP."},
    {MORWICK_E_MISSING_INPUT, "Brak danych wymaganych wejściowych."},
    {MORWICK_E_NOT_CONNECTED, "Komunikacja nie zainicjowana."},
    {MORWICK_E_NO_MANUFACTURER_DATA, "Brak danych producenta. Należy wezwać serwis."},
    {MORWICK_E_SERVICE_JUMPER,
     "Zwora w pozycji serwisowej. Należy wezwać serwis aby przestawić zworę serwisową w pozycję normalna."},
    {MORWICK_E_NO_PRINTER_CONTROLLER, "Brak komunikacji z kontrolerem drukarki. Należy wezwać serwis."},
    {MORWICK_E_PRINTER_FAILURE, "Awaria drukarki. Należy wezwać serwis."},
    {MORWICK_E_NO_USER_DATA, "Brak danych użytkownika. Należy ustawić dane użytkownika programem serwisowym."},
    {MORWICK_E_READ_ONLY, "Moduł fiskalny w trybie TYLKO ODCZYT. Należy wezwać serwis."},
    {MORWICK_E_NO_CUSTOMER_DISPLAY, "Brak wyświetlacza klienta. Należy sprawdzić podłączenie wyświetlacza."},
    {MORWICK_E_CMOS_ERASED, "Skasowana pamięć CMOS. Należy ustawić zegar programem serwisowym."},
    {MORWICK_E_DAILY_REPORT_OVERDUE, "Zaległy raport dobowy do wykonania. Należy wykonać raport dobowy."},
    {MORWICK_E_NO_PAPER,
     "Brak papieru w drukarce. Należy uzupełnić papier w drukarce i jeśli wydruk został zatrzymany wznowić go."},
    {MORWICK_E_DOCUMENT_PENDING, "W pamięci znajduje się dokument do wydrukowania. Należy zaczekać na koniec wydruku."},
    {MORWICK_E_STILL_PRINTING, "W buforze drukowania są znaki do wydrukowania. Należy zaczekać na koniec wydruku."},
    {MORWICK_E_PRINT_STOPPED, "Wydruk zatrzymany z powodu braku papieru. Należy wznowić wydruk."},
    {MORWICK_E_NO_VAT_RATES,
     "Brak stawek podatkowych w drukarce. Należy ustawić stawki podatkowe programem serwisowym."},
    {MORWICK_E_NO_PORT_SETTINGS,
     "Nieustawione parametry komunikacji (numer portu). Należy otworzyć port szeregowy o właściwym numerze."},
    {MORWICK_E_RECEIPT_OPEN, "Paragon rozpoczęty. Funkcja niemożliwa do wykonania w czasie otwartego paragonu."},
    {MORWICK_E_NO_RECEIPT, "Paragon nierozpoczęty. Funkcja niemożliwa do wykonania poza paragonem."},
    {MORWICK_E_NAME_TOO_SHORT, "Za mało znaków znaczących w nazwie. Należy zmienić (wydłużyć) nazwę towaru."},
    {MORWICK_E_ITEM_RATE, "Parametr <Stawka> w ReceiptItem poza zakresem."},
    {MORWICK_E_ITEM_MESSAGE, "Parametr <Komunikat> w ReceiptItem poza zakresem."},
    {MORWICK_E_ITEM_QUANTITY, "Parametr <Ilosc> w ReceiptItem poza zakresem."},
    {MORWICK_E_ITEM_PRECISION, "Parametr <MP> w ReceiptItem poza zakresem."},
    {MORWICK_E_ITEM_UNIT, "Parametr <Jedn> w ReceiptItem poza zakresem."},
    {MORWICK_E_ITEM_PRICE, "Parametr <Cena> w ReceiptItem poza zakresem."},
    {MORWICK_E_ITEM_VALUE, "Parametr <Wartosc> w ReceiptItem różny od <Ilosc>*<Cena>."},
    {MORWICK_E_RECEIPT_CANCELLED, "Nastąpiło unieważnienie paragonu. Należy sprawdzić przyczynę unieważnienia."},
    {MORWICK_E_NO_SALES, "Zerowy licznik paragonów (brak sprzedaży po raporcie dobowym)."},
    {MORWICK_E_DRAWER_NUMBER, "Parametr <DrawerNumber> w OpenDrawer poza zakresem."},
    {MORWICK_E_NOT_ON_THIS_MODEL, "Rozkaz niedostępny w tym urządzeniu lub w tej wersji programu."},
    {MORWICK_E_SELECTOR, "Parametr <Param> w PackageItem poza zakresem."},
    {MORWICK_E_OUT_OF_RANGE, "Parametr przekazany do funkcji poza zakresem."},
    {MORWICK_E_NO_FREE_LINE, "Wszystkie linie po paragonie zajęte."},
    {MORWICK_E_VAT_NOT_WRITTEN, "Stawki podatkowe niezapisane."},
    {MORWICK_E_SALES_SINCE_REPORT, "Niezerowy licznik paragonów."},
    {MORWICK_E_REPORT_DATES, "Błędne daty dla raportu okresowego."},
    {MORWICK_E_NO_REPORTS, "Brak raportów w podanym okresie."},
    {MORWICK_E_REPORT_NUMBERS, "Błędne numery dla raportu okresowego."},
    {MORWICK_E_MONTH_NOT_ENDED, "Niezakończony miesiąc."},
    {MORWICK_E_PARAMETER, "Parametr N poza zakresem."},
    {MORWICK_E_NOT_IN_THIS_VERSION, "Rozkaz niedostępny w tym urządzeniu lub w tej wersji programu."},
    {MORWICK_E_NULL_POINTER,
     "Wskaźnik do parametru funkcji równy NULL. Należy zaalokował pamięć na dane zwracane przez funkcję."},
    {MORWICK_E_RATE_UNDEFINED, "Stawka niezdefiniowana."},
    {MORWICK_E_ITEM_VALUE_TOO_LARGE, "Przekroczona maksymalna wartość pozycji paragonowej."},
    {MORWICK_E_CLOCK_SHIFT_ZERO, "Nie można przestawić zegara o 0 minut."},
    {MORWICK_E_CLOCK_SHIFT_TOO_LARGE, "Nie można przestawić zegara o więcej niż 60 minut."},
    {MORWICK_E_CLOCK_ALREADY_SHIFTED, "Nie można przestawić zegara więcej niż raz w ciągu doby."},
    {MORWICK_E_CONTROL_CHARACTER, "W ciągu znaków wystąpił znak o kodzie niższym niż 0x20 (spacja)."},
    {MORWICK_E_XOR_CHECKSUM, "Błąd sumy kontrolnej XOR."},
    {MORWICK_E_DATA_INCOMPLETE, "Do drukarki nie przesłano wszystkich danych."},
    {MORWICK_E_SAME_DATA, "Przesłano ponownie te same dane."},
    {MORWICK_E_DAILY_REPORT_NEEDED, "Należy wykonać raport dobowy aby wydrukować poprzednie dane."},
    {MORWICK_E_CANNOT_OPEN_FILE, "Nie można otworzyć pliku."},
    {MORWICK_E_BAD_BITMAP, "Błędny format pliku *.bmp."},
    {MORWICK_E_TOO_MANY_PACKAGES, "Zbyt dużo sprzedanych opakowań."},
    {MORWICK_E_BAD_VALUE, "Błędny parametr funkcji."},
    {MORWICK_E_NOT_SUPPORTED,
     "Drukarka fiskalna nie wspiera tego typu odczytu/zapisu. Należy użyć innego typu odczytu/zapisu."},
    {MORWICK_E_UNKNOWN_RECORD, "Rekord nieznanego typu (nie raport dobowy i nie stawki podatkowe)."},
    {MORWICK_E_NO_MORE_VAT_RECORDS, "Brak kolejnych definicji stawek podatkowych."},
    {MORWICK_E_NOTHING_PRINTED, "Nie powstał wydruk."},
    {MORWICK_E_UNPRINTABLE_TEXT, "Przesłany napis zawiera znaki niedrukowalne."},
    {MORWICK_E_ARTICLE_LOCKED, "Towar o takiej nazwie został zablokowany."},
    {MORWICK_E_NAME_TOO_LONG, "Zbyt długa nazwa towaru."},
    {MORWICK_E_TEXT_TOO_LONG, "Zbyt długi parametr tekstowy."},
    {MORWICK_E_HEAD_RAISED, "Podniesiona głowica drukująca. Zamknij pokrywę papieru."},
    {MORWICK_E_PAPER_OUT,
     "Brak papieru w drukarce. Należy uzupełnić papier w drukarce i jeźli wydruk został zatrzymany wznowić go."},
    {deviceErrorWithText, "Błąd zwrócony z kasy. Opis błędu do odczytania funkcją pErrMessage() - komenda YER."},
    {javaBindingError, "Błąd wygenerowany na poziomie Java Native Interface."},
    {MORWICK_E_STX, "Błąd protokołu TavexSTX."},
    {MORWICK_E_INTERNAL, "W bibliotece wystąpił nieokreślony błąd."},
};

}  // namespace

std::string legacyErrorMessage(uint32_t code) {
    const auto* found = std::ranges::find(errorMessages, code, &ErrorMessage::code);
    return std::string(found != std::end(errorMessages) ? found->text : "Nieznany błąd (prawdopodobnie systemowy).");
}

}  // namespace morw::ex

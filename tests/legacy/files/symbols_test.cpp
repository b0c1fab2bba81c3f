// Hosts bind to the decorated symbols, which spell the parameter types. A change that every caller's source would
// survive, such as a `const` added to a text, still breaks the hosts that are already built; it must not compile.
#include <string>
#include <type_traits>

#include "morwick/legacy.hpp"

namespace {

template <typename Signature, auto... functions>
constexpr bool have = (std::is_same_v<decltype(functions), Signature*> && ...);

using Text = std::string&;
using ConstText = const std::string&;
using Byte = unsigned char;
using ULong = std::conditional_t<sizeof(long) == 4, unsigned long, unsigned int>;

static_assert(have<bool(int*, ConstText, MozliweTrybyOtwarciaPliku), OtwartoPlik>);
static_assert(have<int(int*), ZamknieciePliku>);
static_assert(have<int(int), Moje_feof>);
static_assert(have<bool(int, char, Text, Byte*), OdczytanoZPlikuKonkretnaLinie>);
static_assert(have<bool(int, Text, Byte*), OdczytanoZPlikuLinieDanych, OdczytanoZPlikuLinieNaglowka>);
static_assert(have<bool(int, ConstText), ZapisanoDoPlikuLinie>);
static_assert(have<bool(int, Text), ZapisanoDoPlikuLinieDanych>);
static_assert(have<bool(int, char*), ZapisanoDoPlikuLinieDanych_c>);
static_assert(have<bool(int), ZapisanoDoPlikuNaglowek>);
static_assert(have<bool(ConstText, Byte, Text), NapisZawieraDana, NapisZawieraDanaLubPustyString>);
static_assert(have<int(ConstText), IleZnakowOddzielajacychDaneZawieraNapis>);

static_assert(have<bool(char, Byte*), ZnakJestCyfra>);
static_assert(have<bool(char), ZnakJestKropkaLubPrzecinkiem>);
static_assert(have<bool(char*, Byte*), PoprawnaLiczbaOsmiobajtowa, PoprawnaLiczbaSzesciobajtowaDec,
                   PoprawnaLiczbaSzesciobajtowaHex, PoprawnaLiczbaSzesciobajtowaWCudzyslowie>);
static_assert(
    have<bool(ConstText, Byte*), PoprawnaLiczbaSzesciobajtowa, PoprawnaLiczbaTypuByte, PoprawnaLiczbaTypuBoolean>);
static_assert(have<bool(ConstText, ULong*), PoprawnaLiczbaTypuLong>);
static_assert(have<bool(ConstText, ULong, ULong, ULong*), PoprawnaLiczbaZPodanegoZakresu>);
static_assert(have<bool(ConstText, unsigned int*), PoprawnaLiczbaTypuWord>);
static_assert(have<bool(Text, ULong*, Byte*, Byte), PoprawnaLiczbaZmiennoprzecinkowa>);

static_assert(have<bool(Byte*, unsigned int), PoslanoCiagBajtow>);
static_assert(have<void(Byte), __StdUstawieniePozostawiacOtwartyPortSzeregowy>);

}  // namespace

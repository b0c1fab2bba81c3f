// The functions with Polish names that Morwick exports beside its C interface (morwick.h). A host calls them
// directly: they do not connect to a device by themselves and are not traced.
//
// They have C++ linkage and carry their parameter types in their symbols, so a host must be built with a compiler and a
// standard library that match the library's. A function that is given a null pointer fails unless it says
// otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "morwick/api.h"

/// An unsigned number of 32 bits, which on Windows is spelled `unsigned long`.
#ifdef _WIN32
using MorwickULong = unsigned long;
#else
using MorwickULong = uint32_t;
#endif

// ---------------------------------------------------------------------------------------------------------------------
// Data-exchange files
//
// A line ends with CR LF on every platform; a lone CR or LF is data. Its first character tells its kind: '$' data,
// '#' header, ';' comment. TABs part its fields, which count from 1. A handle is the C runtime's; -1 is no file.

/// How `OtwartoPlik` opens a file. Any other number opens it for reading.
enum MozliweTrybyOtwarciaPliku : int {
    MORWICK_FILE_READ = 0,
    MORWICK_FILE_WRITE = 1,       ///< Creates or empties the file.
    MORWICK_FILE_APPEND = 2,      ///< Creates the file; every write goes to its end.
    MORWICK_FILE_READ_WRITE = 3,  ///< Creates the file.
};

/// Opens a file and stores its handle, or -1.
MORWICK_API bool OtwartoPlik(int* handle, const std::string& path, MozliweTrybyOtwarciaPliku mode);
/// Commits and closes a file. On success it stores and returns -1; on failure it returns the unchanged handle. A null
/// pointer gives -1.
MORWICK_API int ZamknieciePliku(int* handle);
/// 1 at the end of the file, and for a handle that is not open; else 0.
MORWICK_API int Moje_feof(int handle);

/// Reads the next line that is neither empty nor a comment, and gives it without its marker. On failure `line` is
/// empty and `*error` is 0 at the end of the file, or 1 when the line was of another kind or longer than 4096
/// characters; such a line is consumed.
MORWICK_API bool OdczytanoZPlikuKonkretnaLinie(int handle, char marker, std::string& line, unsigned char* error);
/// The same for a data line.
MORWICK_API bool OdczytanoZPlikuLinieDanych(int handle, std::string& line, unsigned char* error);
/// The same for a header line.
MORWICK_API bool OdczytanoZPlikuLinieNaglowka(int handle, std::string& line, unsigned char* error);

/// Writes the text and CR LF.
MORWICK_API bool ZapisanoDoPlikuLinie(int handle, const std::string& line);
/// Puts '$' in front of `line`, where it stays, and writes it.
MORWICK_API bool ZapisanoDoPlikuLinieDanych(int handle, std::string& line);
/// The same for a C text, whose buffer needs room for one more character. More than 4094 characters are refused.
MORWICK_API bool ZapisanoDoPlikuLinieDanych_c(int handle, char* line);
/// Writes the three header lines, each a bare '#' unless a batch run has filled it.
MORWICK_API bool ZapisanoDoPlikuNaglowek(int handle);

/// Takes a field of a line. A field that is missing or empty gives false and an empty `field`.
MORWICK_API bool NapisZawieraDana(const std::string& text, unsigned char number, std::string& field);
/// The same, but an empty field, and field 0, give true.
MORWICK_API bool NapisZawieraDanaLubPustyString(const std::string& text, unsigned char number, std::string& field);
/// The number of TABs in the text.
MORWICK_API int IleZnakowOddzielajacychDaneZawieraNapis(const std::string& text);

// ---------------------------------------------------------------------------------------------------------------------
// Number validators
//
// Blanks may surround a number. Values of six and eight bytes are stored least significant byte first. A refusal
// stores 0 unless the function says otherwise.

/// Whether the character is '0' to '9'; stores its value.
MORWICK_API bool ZnakJestCyfra(char character, unsigned char* digit);
/// Whether the character is '.' or ','.
MORWICK_API bool ZnakJestKropkaLubPrzecinkiem(char character);

/// Decimal digits with blanks anywhere, below 2^64. An empty text is 0.
MORWICK_API bool PoprawnaLiczbaOsmiobajtowa(char* text, unsigned char* eightBytes);
/// Decimal digits, below 2^48.
MORWICK_API bool PoprawnaLiczbaSzesciobajtowaDec(char* text, unsigned char* sixBytes);
/// Up to 12 hexadecimal digits, marked as in $1A, H1A, X1A, 1AH or 0x1A, or by a blank beside them.
MORWICK_API bool PoprawnaLiczbaSzesciobajtowaHex(char* text, unsigned char* sixBytes);
/// One to six characters between single quotes; their codes are the bytes.
MORWICK_API bool PoprawnaLiczbaSzesciobajtowaWCudzyslowie(char* text, unsigned char* sixBytes);
/// The decimal form, else the hexadecimal, else the quoted one.
MORWICK_API bool PoprawnaLiczbaSzesciobajtowa(const std::string& text, unsigned char* sixBytes);

/// Any of those three forms, up to 4294967295.
MORWICK_API bool PoprawnaLiczbaTypuLong(const std::string& text, MorwickULong* value);
/// The same between two bounds. A number outside them is refused but stored.
MORWICK_API bool PoprawnaLiczbaZPodanegoZakresu(const std::string& text, MorwickULong minimum, MorwickULong maximum,
                                                MorwickULong* value);
/// The same up to 65535. A refusal stores nothing.
MORWICK_API bool PoprawnaLiczbaTypuWord(const std::string& text, unsigned int* value);
/// The same up to 255. A refusal stores nothing.
MORWICK_API bool PoprawnaLiczbaTypuByte(const std::string& text, unsigned char* value);
/// 1, "Y" or "T" give 1, and 0 or "N" give 0, in either case. A refusal stores nothing.
MORWICK_API bool PoprawnaLiczbaTypuBoolean(const std::string& text, unsigned char* value);
/// A fraction with ',' or '.' between digits: "12,50" gives 1250 and 2 decimals, or 125 and 1 with
/// `dropTrailingZeros`. The digits must fit 32 bits and the decimals number 255 at most. It trims the blanks of
/// `text`. After a refusal `*decimals` holds the count reached.
MORWICK_API bool PoprawnaLiczbaZmiennoprzecinkowa(std::string& text, MorwickULong* value, unsigned char* decimals,
                                                  unsigned char dropTrailingZeros);

// ---------------------------------------------------------------------------------------------------------------------
// The link

/// Sends `data[1]` to `data[len]` over the open link as they are; `data[0]` is not used. With `len` 0, `data` may be
/// null.
MORWICK_API bool PoslanoCiagBajtow(unsigned char* data, unsigned len);
/// The same as `UstawieniePozostawiacOtwartyPortSzeregowy` (morwick.h).
MORWICK_API void __StdUstawieniePozostawiacOtwartyPortSzeregowy(unsigned char keep);

// ---------------------------------------------------------------------------------------------------------------------
// The log

/// Logs everything (level 5), to the file and to the console. The file is never opened after the library has loaded:
/// without one, everything goes to the console only, unless a record was meant for the missing file since the load;
/// then only errors are logged, and only to the console.
MORWICK_API void EnableLog();
/// Stops both outputs; the level stays.
MORWICK_API void DisableLog();

/// Each writes one record of the host's own: an error at every level, a debug record from level 4, a trace record
/// from level 3. A null text counts as an empty one.
MORWICK_API void logError(const char* message, const char* className, const char* method);
MORWICK_API void logDebug(const char* message, const char* className, const char* method);
MORWICK_API void logTrace(const char* message, const char* className, const char* method);

/*
 * Writes the input to a file and reads it back through the exchange-file functions. One leading
 * byte chooses how lines are read; each line is then split into fields, and each field goes
 * through all the number readers. The handle and the data-file state outlast a single call, so
 * both are given up at the end.
 */
#include "fuzz/morwick/targets.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "morwick/legacy.hpp"
#include "support/temp_folder.hpp"

namespace fuzz {

namespace {

/// What a batch run does with a field: take it, then read it as each kind of number.
void readNumbers(std::string field) {
    MorwickULong value = 0;
    unsigned int word = 0;
    unsigned char small = 0;
    unsigned char bytes[8] = {};
    // The results are dropped, so a field that one reader refuses still reaches the next.
    PoprawnaLiczbaTypuLong(field, &value);
    PoprawnaLiczbaZPodanegoZakresu(field, 10, 1000, &value);
    PoprawnaLiczbaTypuWord(field, &word);
    PoprawnaLiczbaTypuByte(field, &small);
    PoprawnaLiczbaTypuBoolean(field, &small);
    PoprawnaLiczbaSzesciobajtowa(field, bytes);
    PoprawnaLiczbaOsmiobajtowa(field.data(), bytes);
    PoprawnaLiczbaSzesciobajtowaDec(field.data(), bytes);
    PoprawnaLiczbaSzesciobajtowaHex(field.data(), bytes);
    PoprawnaLiczbaSzesciobajtowaWCudzyslowie(field.data(), bytes);
    PoprawnaLiczbaZmiennoprzecinkowa(field, &value, &small, 1);
}

}  // namespace

void exchangeFile(Input input) {
    InputReader choices(input.first(std::min<size_t>(input.size(), 1)));
    const Input bytes = input.subspan(std::min<size_t>(input.size(), 1));
    const test::TempFolder folder;
    test::writeFile(folder / "input.txt", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});

    int handle = -1;
    if (!OtwartoPlik(&handle, (folder / "input.txt").string(), MORWICK_FILE_READ)) {
        return;
    }
    const uint8_t kinds = choices.byte();
    // Nothing here looks at `error`; the loop ends by `Moje_feof` alone and relies on the readers
    // moving on.
    for (int lineNumber = 0; Moje_feof(handle) == 0; ++lineNumber) {
        std::string line;
        unsigned char error = 0;
        switch ((kinds >> (lineNumber % 4 * 2)) & 3) {
            case 0:
                OdczytanoZPlikuLinieDanych(handle, line, &error);
                break;
            case 1:
                OdczytanoZPlikuLinieNaglowka(handle, line, &error);
                break;
            default:
                OdczytanoZPlikuKonkretnaLinie(handle, static_cast<char>(kinds), line, &error);
                break;
        }
        const int fields = IleZnakowOddzielajacychDaneZawieraNapis(line);
        // Two separators make three fields and the numbers 0 to 3, one more than there are fields.
        // The cap keeps long lines short; 256 itself becomes 0 in the cast.
        for (int number = 0; number <= std::min(fields + 1, 256); ++number) {
            std::string field;
            NapisZawieraDanaLubPustyString(line, static_cast<unsigned char>(number), field);
            readNumbers(field);
        }
    }
    ZamknieciePliku(&handle);
    morw::legacy::resetDataFileState();
}

}  // namespace fuzz

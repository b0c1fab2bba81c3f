#include <numeric>
#include <random>

#include <boost/crc.hpp>

#include "legacy/engine/device_data.hpp"
#include "legacy/files/fiscal_memory/record_decoder.hpp"
#include "legacy/files/fiscal_memory/record_printout.hpp"
#include "legacy/files/run_fixture.hpp"

namespace morw::legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Models, by the form of their records.
constexpr uint32_t olderModel = 100;
constexpr uint32_t newerModel = 121;
constexpr uint32_t alternateModel = 106;
constexpr uint32_t cardModel = 154;

/// A record of 26 March 2024, as the device keeps it.
struct Record {
    Record(int kindByte, int reportNumber = 12) : kind(static_cast<char>(kindByte)) {
        text(0, "\x24\x03\x26").number(3, reportNumber, 2);
    }

    Record& text(size_t at, std::string_view bytes) {
        data.replace(at, bytes.size(), bytes);
        return *this;
    }
    Record& number(size_t at, uint64_t value, size_t width) {
        for (size_t i = 0; i < width; ++i) {
            data[at + i] = static_cast<char>(value >> (8 * i));
        }
        return *this;
    }
    Record& amount(size_t at, uint64_t value) { return number(at, ~value, 5); }
    Record& damage() {
        damaged = true;
        return *this;
    }

    /// The 63 bytes of the answer.
    std::string onTheLine(bool newer) const {
        std::string bytes = kind + data.substr(0, newer ? 59 : 61);
        if (newer) {
            boost::crc_16_type crc;
            crc.process_bytes(bytes.data(), bytes.size());
            bytes = '\x40' + bytes + sim::bytes({crc.checksum() & 0xFF, crc.checksum() >> 8});
        } else {
            bytes += std::accumulate(bytes.begin() + 1, bytes.end(), char{0}, std::bit_xor<char>());
        }
        bytes.back() ^= damaged ? 1 : 0;
        return bytes;
    }

    char kind;
    std::string data = std::string(61, '\0');
    bool damaged = false;
};

/// A 23%, B 8%, C 0%, D exempt.
Record rates() {
    return Record(58).text(5, sim::bytes({0x08, 0xFC, 0x03, 0x20, 0, 0, 0x40, 0, 0x80, 0, 0x80, 0, 0x80, 0}));
}

Record dailyReport(int kindByte = 60) {
    return Record(kindByte)
        .amount(5, 123'000'106)
        .amount(10, 100)
        .amount(15, 500)
        .amount(20, 700)
        .amount(25, 999)
        .number(40, 300, 2);
}

Record ramReset() {
    return Record(46).text(5, sim::bytes({0, 9, 4, 5}));
}

class FiscalMemory : public RunTest {
protected:
    void SetUp() override {
        esc.teach(154, {.request = 2, .second = [this](const sim::EscRequest& request) {
                            const auto found = memory.find(uint8_t(request.bytes[0]) + 256 * uint8_t(request.bytes[1]));
                            return found != memory.end() ? found->second.onTheLine(LegacyDeviceType > 120)
                                                         : std::string(63, '\xFF');
                        }});
        connect();
        beModel(newerModel);
    }

    static void beModel(uint32_t model, const std::string& uniqueNumber = "ABC 12345678") {
        LegacyDeviceData.deviceType.fill(model);
        LegacyDeviceData.uniqueNumber.fill(uniqueNumber);
        resetFiscalRecords();
    }

    size_t takeReadCount() { return static_cast<size_t>(std::ranges::count(esc.takeCodes(), 154)); }

    /// The lines of these records, each without its filling; a run of blanks is shown as '~', a separator as "-".
    Lines printed(std::initializer_list<uint32_t> numbers, bool succeeds = true) {
        OtwartoPlik(&OutputFileHandle, "out.txt", MORWICK_FILE_WRITE);
        for (const uint32_t number : numbers) {
            EXPECT_EQ(FormatRecord(number, view, progress), succeeds) << number;
        }
        closeFiles();
        Lines lines = readLines("out.txt");
        for (std::string& line : lines) {
            EXPECT_EQ(line.size(), line.starts_with("Karta zawiera") ? 41U : 40U) << line;
            line.erase(line.find_last_not_of(' ') + 1);
            for (size_t at = line.find("  "); at != std::string::npos; at = line.find("  ")) {
                line.replace(at, line.find_first_not_of(' ', at) - at, "~");
            }
            line = line == std::string(40, '-') ? "-" : line;
        }
        return lines;
    }

    std::map<int, Record> memory;
    FiscalRecordView view;
    FiscalReportProgress progress;
};

TEST_F(FiscalMemory, RecordIsReadOnceAndChecked) {
    memory.emplace(0x102, rates());
    for (const uint32_t model : {olderModel, newerModel}) {
        beModel(model);
        EXPECT_TRUE(ReadFiscalRecord(0x102) && ReadFiscalRecord(0x102) && IsRecordVerified(0x102));
        EXPECT_EQ(cachedRecord(0x102).kind(), RecordKind::TaxRates);
        EXPECT_EQ(takeReadCount(), 1U);
    }
    EXPECT_TRUE(ClearRecordEntry(0x102) && !IsRecordPresent(0x102));
    EXPECT_TRUE(ReadFiscalRecord(3) && IsRecordErased(3) && !IsRecordPresent(3) && !IsRecordVerified(3));
    EXPECT_EQ(takeReadCount(), 1U);
}

TEST_F(FiscalMemory, SteadyFaultIsDamageAndAChangingOneIsAnError) {
    memory.emplace(1, rates().damage());
    esc.nth(3, 154, ramReset().damage().onTheLine(true));
    EXPECT_TRUE(!ReadFiscalRecord(1) && LegacyErrorByte == 46);
    EXPECT_EQ(takeReadCount(), 3U);

    EXPECT_THAT(printed({1}), IsEmpty());
    EXPECT_EQ(takeReadCount(), 10U);
    EXPECT_EQ(view.totals.damagedRecords, 1U);
    EXPECT_FALSE(view.rates[0].taxed);
}

TEST_F(FiscalMemory, RecordBeyondTheLastIsComparedButCountsAsEmpty) {
    beModel(alternateModel);
    memory = {{1, rates()}, {2060, dailyReport()}};
    ASSERT_TRUE(DecodeRecord(1, view));
    takeReadCount();
    EXPECT_THAT(printed({2060}), IsEmpty());
    EXPECT_EQ(takeReadCount(), 2U);
    EXPECT_EQ(view.totals.grandTotal.value + view.totals.damagedRecords, 0U);

    esc.next(154, rates().onTheLine(false));
    EXPECT_TRUE(!ReadFiscalRecord(2060) && LegacyErrorByte == 46);

    takeReadCount();
    memory.emplace(2059, dailyReport());
    EXPECT_TRUE(ReadFiscalRecord(2059) && IsRecordPresent(2059));
    EXPECT_EQ(takeReadCount(), 1U) << "the last record is stored, not compared";
}

TEST_F(FiscalMemory, ImpossibleRequestsAreRefusedUnsent) {
    EXPECT_TRUE(!ReadFiscalRecord(65536) && LegacyErrorByte == 208);
    LegacyErrorByte = 0;
    LegacyDeviceData.recordLastByte.fill(2);
    EXPECT_TRUE(!ReadFiscalRecord(1) && LegacyErrorByte == 23);
    beModel(99);
    EXPECT_TRUE(!ReadFiscalRecord(1) && LegacyErrorByte == 25);
    EXPECT_EQ(takeReadCount(), 0U);
}

TEST_F(FiscalMemory, RatesAreLaidOutInColumns) {
    memory = {{1, rates()}, {2, Record(58).text(5, std::string(14, '\x80'))}};
    printed({1, 2});
    Lines lines = readLines("out.txt");
    ASSERT_EQ(lines.size(), 9U);
    EXPECT_EQ(lines[1], "         PTU A            23,00%        ");
    EXPECT_EQ(lines[2], "         PTU B             8,00%        ");
    EXPECT_EQ(lines[4], "             D            ZW.PTU        ");
    EXPECT_EQ(lines[7], "        Brak stawek podatkowych         ");
    EXPECT_EQ(progress.lastRatesRecord, 2U);
}

TEST_F(FiscalMemory, DailyReportPrintsItsSalesAndTheResetsBeforeIt) {
    memory = {{1, rates()},
              {2, Record(30).text(55, "PLN")},
              {3, ramReset()},
              {4, dailyReport().number(42, 70000, 3).number(45, 2, 2).number(47, 123456, 5)}};
    ASSERT_TRUE(DecodeRecord(1, view));
    EXPECT_EQ(printed({2, 4}), (Lines{"dn.24r03.26~nr rap. 0012",
                                      "Sprzed. opod.PTU A~1.000.000,86",
                                      "Sprzed. opod.PTU B~0,93",
                                      "Sprzed. opod.PTU C~5,00",
                                      "Sprzed. zwol.PTU D~7,00",
                                      "Kwota PTU A~230.000,20",
                                      "Kwota PTU B~0,07",
                                      "Łączna kwota PTU~230.000,27",
                                      "Łączna należność~1.230.014,06",
                                      "Waluta ewidencyjna~PLN",
                                      "-",
                                      "Zerowanie RAM Z~dn.24r03.26",
                                      "nr 0012~g.09:45",
                                      "-",
                                      "Wykonano zmiany w bazie towarowej~70000",
                                      "-",
                                      "Anulowane paragony~2",
                                      "~1.234,56",
                                      "-",
                                      "Ilość paragonów~300",
                                      "Ilość pozycji~0016",
                                      "-"}));
    EXPECT_EQ(progress.lastDailyRecord, 4U);
    EXPECT_EQ(view.countedLines.value, 0U);
}

TEST_F(FiscalMemory, TotalsRunOverReportsAndRateChanges) {
    memory = {{1, rates()}, {2, dailyReport().number(42, 1, 3)}, {3, rates().text(7, "\x01\xF4")}, {4, dailyReport()}};
    for (const uint32_t number : {1, 2, 3, 4}) {
        ASSERT_TRUE(DecodeRecord(number, view));
    }
    EXPECT_EQ(view.totals.tax[1].text, "0,12");
    EXPECT_EQ(view.totals.net[3].text, "0,00");
    EXPECT_EQ(view.totals.exemptTotal.text, "14,00");
    EXPECT_EQ(view.totals.grandTotal.text, "2.460.028,12");
    EXPECT_EQ(view.totals.receipts.text, "600");
    EXPECT_EQ(view.totals.reportsWithDatabaseChanges.value, 1U);
    EXPECT_TRUE(view.totals.rateHistory[1].changed && !view.totals.rateHistory[0].changed);

    ResetReportState(view, 0x80);
    EXPECT_EQ(view.totals.grandTotal.text, "");
    EXPECT_EQ(view.day.receipts.value, 300U);
}

TEST_F(FiscalMemory, AlternateLayoutTakesAnImpossibleKindForADamagedReport) {
    beModel(alternateModel);
    LegacyDeviceData.lineWidth.fill(40);
    memory = {{0, Record(30).text(11, "EUR")},
              {1, ramReset().number(12, 17, 3)},
              {2, Record(40).number(44, 3, 2).number(46, 250, 5).number(52, 4, 2).number(54, 1000, 5)},
              {3, Record(42)}};
    EXPECT_EQ(printed({0, 2, 3}), (Lines{"dn.24r03.26~nr rap. 0012",
                                         "Łączna kwota PTU~0,00",
                                         "Łączna należność~0,00",
                                         "Waluta ewidencyjna~EUR",
                                         "-",
                                         "Zerowanie RAM*W~dn.24r03.26",
                                         "nr 0012~g.09:45",
                                         "-",
                                         "Skasowanych towarów~00017",
                                         "Wykonano zmiany",
                                         "~w bazie towarowej~00017",
                                         "-",
                                         "Anulowane paragony~3",
                                         "~2,50",
                                         "-",
                                         "Ilość wycen~0004",
                                         "Opłata~10,00",
                                         "-",
                                         "Ilość paragonów~0",
                                         "Ilość pozycji~0014",
                                         "~Rekord uszkodzony",
                                         "-",
                                         "dn.24r03.26~nr rap. 0012",
                                         "~Nieznany typ rekordu: 0042",
                                         "-"}));
    EXPECT_EQ(view.totals.damagedRecords, 2U);
}

TEST_F(FiscalMemory, LinkedRecordsArePrintedWithinTheirReport) {
    beModel(cardModel, "ABC 1234567890");
    Record cumulative = Record(52).amount(7, 2300).amount(42, 12300).text(49, "\x24\x03\x26\x08\x15");
    for (size_t rate = 1; rate < 7; ++rate) {
        cumulative.amount(7 + 5 * rate, 0);
    }
    memory = {{1, Record(60)}, {2, cumulative}, {3, Record(50).text(9, "\xAB\x01")}, {4, Record(38).text(9, "card 1")}};
    ASSERT_TRUE(ReadFiscalRecord(1));
    FiscalRecordTable[1].cumulativeLink = 2;
    FiscalRecordTable[1].signatureLink = 3;
    FiscalRecordTable[1].labelLink = 4;
    OtwartoPlik(&OutputFileHandle, "out.txt", MORWICK_FILE_WRITE);
    LegacyDeviceData.lineWidth.fill(0);
    for (const uint32_t number : {1, 2, 3, 4}) {
        EXPECT_TRUE(FormatRecord(number, view, progress));
    }
    // Without a line width the texts of a line touch, and separators are empty.
    EXPECT_EQ(readLines("out.txt"), (Lines{"dn.24r03.26nr rap. 0012",
                                           "Rozpoczęcie sprzedaży:24r03.26 g.08:15",
                                           "Zakończenie sprzedaży:  brak",
                                           "Łączna kwota PTU0,00",
                                           "Łączna należność0,00",
                                           "",
                                           "Podpis doby:",
                                           "AB01" + std::string(36, '0'),
                                           "Etykieta: card 1",
                                           "",
                                           "Ilość zerowań RAM0",
                                           "",
                                           "Wykonano zmiany w bazie towarowej0",
                                           "",
                                           "Anulowane paragony0",
                                           "0,00",
                                           "",
                                           "Ilość paragonów0",
                                           "Ilość pozycji0013",
                                           "Waluta ewidencyjna",
                                           "",
                                           "WARTOŚCI SUMOWANE NARASTAJĄCO",
                                           "Kwota PTU A23,00",
                                           "Łączna należność123,00",
                                           ""}));
}

TEST_F(FiscalMemory, CardClosingListsTheReportsThatBearItsLabel) {
    beModel(cardModel);
    const auto label = [](int report, const char* text) { return Record(38, report).text(9, text); };
    memory = {{1, label(1, "A")},           {2, label(2, "A")}, {3, label(3, "B")},
              {4, label(4, "A").damage()},  {5, label(5, "A")}, {6, Record(22).text(29, "A")},
              {7, Record(22).text(29, "C")}};
    EXPECT_THAT(printed({1, 2, 3, 4, 5, 6}),
                ElementsAre("Zamknięcie karty~24r03.26", "Etykieta: A", "Podpis karty:", std::string(40, '0'),
                            "Karta zawiera dane z raportów dobowych:", "nr rap. 0001~nr rap. 0002",
                            "nr rap. 0005~nr rap. 0005", "-"));
    EXPECT_EQ(view.countedLines.value, 0U);
    EXPECT_THAT(printed({7}, false), Contains("Etykieta: C"));
}

TEST_F(FiscalMemory, PrintoutFailsWithoutAnOutputFile) {
    memory.emplace(1, rates());
    EXPECT_TRUE(!FormatRecord(1, view, progress) && LegacyErrorByte == 17);
    EXPECT_EQ(progress.lastRatesRecord, 0U);
}

TEST_F(FiscalMemory, AnyBytesArePrintedOrSkipped) {
    std::mt19937 random(1);
    for (int number = 0; number < 128; ++number) {
        Record record(number * 2);
        std::ranges::generate(record.data, [&] { return static_cast<char>(random()); });
        memory.emplace(number, record);
    }
    OtwartoPlik(&OutputFileHandle, "out.txt", MORWICK_FILE_WRITE);
    for (const uint32_t model : {newerModel, alternateModel, 132U}) {
        beModel(model, "ABC 1234567890");
        LegacyDeviceData.firmwareVersion.fill(3);
        progress = {};
        for (uint32_t number = 0; number < memory.size(); ++number) {
            EXPECT_TRUE(FormatRecord(number, view, progress)) << model << ' ' << number;
        }
    }
}

}  // namespace
}  // namespace morw::legacy

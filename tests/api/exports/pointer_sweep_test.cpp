/*
 * Calls the functions of the library with generated arguments, nulls and long texts among them,
 * and requires that no exception gets out. everyExport turns each function pointer into cases and
 * joins them into one list; the test runs them in that order, reconnecting to the simulated device
 * when the function name changes. Only null cases go further: their code is compared with what
 * expectedForNull finds in nullRules, or with its default when no rule fits. The link and a single
 * open file are shared by the cases, so a case can feel what an earlier one did.
 */
#include "support/pointer_sweep.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>

#include "api/api_fixture.hpp"
#include "morwick/legacy.hpp"

namespace test {
namespace {

using sweep::casesOf;
using sweep::Fill;

/// Every export, as cmake/exports/Morwick.txt lists them: the test `lists` compares the two. Those of data-exchange
/// files are handed an open file as their number.
std::vector<sweep::Case> everyExport(int fileHandle) {
    // casesOf gets the real function pointer, so the cases follow the signature, while the text
    // beside it is the key for nullRules, for the check of the x prefix and for the change of
    // connection. A misspelt text would therefore compile and miss its rule. The calls that work
    // on an open file also get fileHandle, as Moje_feof does; OtwartoPlik and ZamknieciePliku,
    // which open and close one, do not.
    const std::vector<std::vector<sweep::Case>> families = {
        casesOf("CommunicationInit", &CommunicationInit),
        casesOf("CommunicationInit2", &CommunicationInit2),
        casesOf("CommunicationEnd", &CommunicationEnd),
        casesOf("forceProtocol", &forceProtocol),
        casesOf("OptimizeTransmission", &OptimizeTransmission),
        casesOf("OpenPort", &OpenPort),
        casesOf("ClosePort", &ClosePort),
        casesOf("RSSequence", &RSSequence),
        casesOf("RSSequence2", &RSSequence2),
        casesOf("pDllVersion", &pDllVersion),
        casesOf("xDllVersion", &xDllVersion),
        casesOf("sDllVersion", &sDllVersion),
        casesOf("pDllAuthor", &pDllAuthor),
        casesOf("xDllAuthor", &xDllAuthor),
        casesOf("sDllAuthor", &sDllAuthor),
        casesOf("LastError", &LastError),
        casesOf("pErrMessage", &pErrMessage),
        casesOf("xErrMessage", &xErrMessage),
        casesOf("sErrMessage", &sErrMessage),
        casesOf("LastSTXError", &LastSTXError),
        casesOf("SetDebugMode", &SetDebugMode),
        casesOf("ClearDebugMode", &ClearDebugMode),
        casesOf("DeviceType", &DeviceType),
        casesOf("xDeviceType", &xDeviceType),
        casesOf("xProgramVersion", &xProgramVersion),
        casesOf("IsCodePage1250", &IsCodePage1250),
        casesOf("xIsCodePage1250", &xIsCodePage1250),
        casesOf("ReadStatus", &ReadStatus),
        casesOf("xReadStatus", &xReadStatus),
        casesOf("pReadSoftwareIdAndHardwareId", &pReadSoftwareIdAndHardwareId),
        casesOf("isPrinterPharmacy", &isPrinterPharmacy),
        casesOf("PrintControl", &PrintControl),
        casesOf("pCharsInArticleName", &pCharsInArticleName),
        casesOf("sCharsInArticleName", &sCharsInArticleName),
        casesOf("convertCStringFromCP1250ToCurrentCodePage", &convertCStringFromCP1250ToCurrentCodePage),
        casesOf("calculateValue", &calculateValue),
        casesOf("setTextScreenSaver", &setTextScreenSaver),
        casesOf("ConfigGet", &ConfigGet),
        casesOf("ConfigSet", &ConfigSet),
        casesOf("SetReceiptPrintoutMode", &SetReceiptPrintoutMode),
        casesOf("SetDailyReportPrintoutMode", &SetDailyReportPrintoutMode),
        casesOf("SetNonFiscalPrintoutMode", &SetNonFiscalPrintoutMode),
        casesOf("SetPrintoutsMode", &SetPrintoutsMode),
        casesOf("SetPrintoutForOnePrint", &SetPrintoutForOnePrint),
        casesOf("ReadVAT", &ReadVAT),
        casesOf("xReadVAT", &xReadVAT),
        casesOf("ReceiptConditions", &ReceiptConditions),
        casesOf("ReceiptBegin", &ReceiptBegin),
        casesOf("ReceiptToEJBegin", &ReceiptToEJBegin),
        casesOf("ReceiptBeginViaDeviceSettingsPrint", &ReceiptBeginViaDeviceSettingsPrint),
        casesOf("ReceiptBeginInternalPrint", &ReceiptBeginInternalPrint),
        casesOf("ReceiptBeginPaperPrint", &ReceiptBeginPaperPrint),
        casesOf("pReceiptItem", &pReceiptItem),
        casesOf("sReceiptItem", &sReceiptItem),
        casesOf("pReceiptItemEx", &pReceiptItemEx),
        casesOf("PackageItem", &PackageItem),
        casesOf("PackageItemWithName", &PackageItemWithName),
        casesOf("DiscountOrSurcharge", &DiscountOrSurcharge),
        casesOf("PercentDiscountOrSurcharge", &PercentDiscountOrSurcharge),
        casesOf("discountOrSurchargeToSubtotalSTX", &discountOrSurchargeToSubtotalSTX),
        casesOf("PrintSubtotal", &PrintSubtotal),
        casesOf("pReceiptPurchaserNIP", &pReceiptPurchaserNIP),
        casesOf("ReceiptCancel", &ReceiptCancel),
        casesOf("CancellationReason", &CancellationReason),
        casesOf("PrintResume", &PrintResume),
        casesOf("pFillPayment", &pFillPayment),
        casesOf("sFillPayment", &sFillPayment),
        casesOf("ErasePayments", &ErasePayments),
        casesOf("pSendPayment", &pSendPayment),
        casesOf("FillPaymentSTX", &FillPaymentSTX),
        casesOf("pCurrencyPayment1", &pCurrencyPayment1),
        casesOf("pCurrencyPayment2", &pCurrencyPayment2),
        casesOf("pAdditionalCurrencyPayment", &pAdditionalCurrencyPayment),
        casesOf("pFillLines", &pFillLines),
        casesOf("xFillLines", &xFillLines),
        casesOf("sFillLines", &sFillLines),
        casesOf("EraseLines", &EraseLines),
        casesOf("fillAdditionalReceiptLinesSTX", &fillAdditionalReceiptLinesSTX),
        casesOf("ReceiptEnd", &ReceiptEnd),
        casesOf("ReceiptEndEx", &ReceiptEndEx),
        casesOf("ReceiptEndEx2", &ReceiptEndEx2),
        casesOf("PaymentAuthorization", &PaymentAuthorization),
        casesOf("UserLogin", &UserLogin),
        casesOf("SettleAdvance", &SettleAdvance),
        casesOf("DiscountOnSoldItem", &DiscountOnSoldItem),
        casesOf("ReceiptTaxi", &ReceiptTaxi),
        casesOf("pInvoiceBegin", &pInvoiceBegin),
        casesOf("pInvoiceBeginEx", &pInvoiceBeginEx),
        casesOf("NonFiscalPrintoutBegin", &NonFiscalPrintoutBegin),
        casesOf("NonFiscalPrintoutBeginViaDeviceSettingsPrint", &NonFiscalPrintoutBeginViaDeviceSettingsPrint),
        casesOf("NonFiscalPrintoutBeginInternalPrint", &NonFiscalPrintoutBeginInternalPrint),
        casesOf("NonFiscalPrintoutBeginPaperPrint", &NonFiscalPrintoutBeginPaperPrint),
        casesOf("universalNonFiscalPrintoutBegin", &universalNonFiscalPrintoutBegin),
        casesOf("universalNonFiscalPrintoutBeginInternalPrint", &universalNonFiscalPrintoutBeginInternalPrint),
        casesOf("universalNonFiscalPrintoutBeginFilePrint", &universalNonFiscalPrintoutBeginFilePrint),
        casesOf("pNonFiscalPrintoutLine", &pNonFiscalPrintoutLine),
        casesOf("pAddNonFiscalPrintoutLine", &pAddNonFiscalPrintoutLine),
        casesOf("addNonFiscalPrintoutLineSTX", &addNonFiscalPrintoutLineSTX),
        casesOf("NonFiscalPrintoutEnd", &NonFiscalPrintoutEnd),
        casesOf("pControlPrintout", &pControlPrintout),
        casesOf("DailyReport", &DailyReport),
        casesOf("DailyReportViaDeviceSettingsPrint", &DailyReportViaDeviceSettingsPrint),
        casesOf("DailyReportInternalPrint", &DailyReportInternalPrint),
        casesOf("DailyReportPaperPrint", &DailyReportPaperPrint),
        casesOf("PeriodReport", &PeriodReport),
        casesOf("MonthlyReport", &MonthlyReport),
        casesOf("NumberReport", &NumberReport),
        casesOf("LockedArticlesReport", &LockedArticlesReport),
        casesOf("PrinterStatusReport", &PrinterStatusReport),
        casesOf("ReceiptNumber", &ReceiptNumber),
        casesOf("xReceiptNumber", &xReceiptNumber),
        casesOf("DailyReportNumber", &DailyReportNumber),
        casesOf("xDailyReportNumber", &xDailyReportNumber),
        casesOf("pReadClock", &pReadClock),
        casesOf("xReadClock", &xReadClock),
        casesOf("sReadClock", &sReadClock),
        casesOf("pDeviceName", &pDeviceName),
        casesOf("xDeviceName", &xDeviceName),
        casesOf("sDeviceName", &sDeviceName),
        casesOf("pReadUniqueNumber", &pReadUniqueNumber),
        casesOf("xReadUniqueNumber", &xReadUniqueNumber),
        casesOf("sReadUniqueNumber", &sReadUniqueNumber),
        casesOf("pReadTotal", &pReadTotal),
        casesOf("xReadTotal", &xReadTotal),
        casesOf("sReadTotal", &sReadTotal),
        casesOf("pReadSelTotal", &pReadSelTotal),
        casesOf("xReadSelTotal", &xReadSelTotal),
        casesOf("sReadSelTotal", &sReadSelTotal),
        casesOf("pReadDailyTotalizers", &pReadDailyTotalizers),
        casesOf("pReadDailyCounters", &pReadDailyCounters),
        casesOf("OpenDrawer", &OpenDrawer),
        casesOf("WriteLineFeed", &WriteLineFeed),
        casesOf("ChangeTime", &ChangeTime),
        casesOf("pWriteECRCashierCode", &pWriteECRCashierCode),
        casesOf("ReadConfigBytes", &ReadConfigBytes),
        casesOf("WriteConfigBytes", &WriteConfigBytes),
        casesOf("pWriteLogo", &pWriteLogo),
        casesOf("pWriteFooterLines", &pWriteFooterLines),
        casesOf("pReadFooterLines", &pReadFooterLines),
        casesOf("SetVAT", &SetVAT),
        casesOf("GetHeaderAddress", &GetHeaderAddress),
        casesOf("SetHeaderAddress", &SetHeaderAddress),
        casesOf("GetHeaderNameLine", &GetHeaderNameLine),
        casesOf("GetHeaderName", &GetHeaderName),
        casesOf("SetHeaderNameLine", &SetHeaderNameLine),
        casesOf("CheckDisplayPresent", &CheckDisplayPresent),
        casesOf("DeleteDisplay", &DeleteDisplay),
        casesOf("DisplayTestString", &DisplayTestString),
        casesOf("DisplayTestQRCode", &DisplayTestQRCode),
        casesOf("GetDisplayConfiguration", &GetDisplayConfiguration),
        casesOf("SetDisplayConfiguration", &SetDisplayConfiguration),
        casesOf("SendAddDispData", &SendAddDispData),
        casesOf("GetDisplayNo", &GetDisplayNo),
        casesOf("SetDisplayNo", &SetDisplayNo),
        casesOf("pDisplayKX410", &pDisplayKX410),
        casesOf("sDisplayKX410", &sDisplayKX410),
        casesOf("ReadStatusBytesSTX", &ReadStatusBytesSTX),
        casesOf("PaymentAuthorizationLPB", &PaymentAuthorizationLPB),
        casesOf("PairDevice", &PairDevice),
        casesOf("GetInitializationStatus", &GetInitializationStatus),
        casesOf("SwitchToFiscalMode", &SwitchToFiscalMode),
        casesOf("EJPrintouts", &EJPrintouts),
        casesOf("TavexSTXCommand", &TavexSTXCommand),
        casesOf("ReadFiscalMemoryDateTimeModification", &ReadFiscalMemoryDateTimeModification),
        casesOf("ReadFiscalMemoryData", &ReadFiscalMemoryData),
        casesOf("ReadProtectedMemoryData", &ReadProtectedMemoryData),
        casesOf("ReadFiscalMemoryDataI", &ReadFiscalMemoryDataI),
        casesOf("ReadProtectedMemoryDataI", &ReadProtectedMemoryDataI),
        casesOf("ReadFiscalMemoryInformation", &ReadFiscalMemoryInformation),
        casesOf("ReadProtectedMemoryInformation", &ReadProtectedMemoryInformation),
        casesOf("ReadFiscalMemoryInformationI", &ReadFiscalMemoryInformationI),
        casesOf("ReadProtectedMemoryInformationI", &ReadProtectedMemoryInformationI),
        casesOf("SetTextLinkOnPrintout", &SetTextLinkOnPrintout),
        casesOf("SetEQRcodePrint", &SetEQRcodePrint),
        casesOf("SetEReceiptSendControl", &SetEReceiptSendControl),
        casesOf("GetEReceiptSettings", &GetEReceiptSettings),
        casesOf("OpenEReceipt", &OpenEReceipt),
        casesOf("AddSaleCustomerData", &AddSaleCustomerData),
        casesOf("DeleteSaleCustomerData", &DeleteSaleCustomerData),
        casesOf("PrintLastReceipt", &PrintLastReceipt),
        casesOf("PrintReceiptFromHistory", &PrintReceiptFromHistory),
        casesOf("PrintLastReceiptQr", &PrintLastReceiptQr),
        casesOf("PrintReceiptQrFromHistory", &PrintReceiptQrFromHistory),
        casesOf("ReadLastEReceiptSendToServer", &ReadLastEReceiptSendToServer),
        casesOf("ReadEReceiptLink", &ReadEReceiptLink),
        casesOf("ReadLastEReceiptLink", &ReadLastEReceiptLink),
        casesOf("ReadEReceiptJws", &ReadEReceiptJws),
        casesOf("CzyscPortSzeregowy", &CzyscPortSzeregowy),
        casesOf("UstawieniePozostawiacOtwartyPortSzeregowy", &UstawieniePozostawiacOtwartyPortSzeregowy),
        casesOf("ZadanieOdswiezeniaDanychIdentyfikujacychKase", &ZadanieOdswiezeniaDanychIdentyfikujacychKase),
        casesOf("JednakoweNapisy", &JednakoweNapisy),
        casesOf("ZerowanieNapisu", &ZerowanieNapisu),
        casesOf("DolaczenieZnakuDoNapisu", &DolaczenieZnakuDoNapisu),
        casesOf("DolaczenieNapisuDoZnaku", &DolaczenieNapisuDoZnaku),
        casesOf("OtwartoPlik", &OtwartoPlik),
        casesOf("ZamknieciePliku", &ZamknieciePliku),
        casesOf("Moje_feof", &Moje_feof, fileHandle),
        casesOf("OdczytanoZPlikuKonkretnaLinie", &OdczytanoZPlikuKonkretnaLinie, fileHandle),
        casesOf("OdczytanoZPlikuLinieDanych", &OdczytanoZPlikuLinieDanych, fileHandle),
        casesOf("OdczytanoZPlikuLinieNaglowka", &OdczytanoZPlikuLinieNaglowka, fileHandle),
        casesOf("ZapisanoDoPlikuLinie", &ZapisanoDoPlikuLinie, fileHandle),
        casesOf("ZapisanoDoPlikuLinieDanych", &ZapisanoDoPlikuLinieDanych, fileHandle),
        casesOf("ZapisanoDoPlikuLinieDanych_c", &ZapisanoDoPlikuLinieDanych_c, fileHandle),
        casesOf("ZapisanoDoPlikuNaglowek", &ZapisanoDoPlikuNaglowek, fileHandle),
        casesOf("NapisZawieraDana", &NapisZawieraDana),
        casesOf("NapisZawieraDanaLubPustyString", &NapisZawieraDanaLubPustyString),
        casesOf("IleZnakowOddzielajacychDaneZawieraNapis", &IleZnakowOddzielajacychDaneZawieraNapis),
        casesOf("ZnakJestCyfra", &ZnakJestCyfra),
        casesOf("ZnakJestKropkaLubPrzecinkiem", &ZnakJestKropkaLubPrzecinkiem),
        casesOf("PoprawnaLiczbaOsmiobajtowa", &PoprawnaLiczbaOsmiobajtowa),
        casesOf("PoprawnaLiczbaSzesciobajtowaDec", &PoprawnaLiczbaSzesciobajtowaDec),
        casesOf("PoprawnaLiczbaSzesciobajtowaHex", &PoprawnaLiczbaSzesciobajtowaHex),
        casesOf("PoprawnaLiczbaSzesciobajtowaWCudzyslowie", &PoprawnaLiczbaSzesciobajtowaWCudzyslowie),
        casesOf("PoprawnaLiczbaSzesciobajtowa", &PoprawnaLiczbaSzesciobajtowa),
        casesOf("PoprawnaLiczbaTypuLong", &PoprawnaLiczbaTypuLong),
        casesOf("PoprawnaLiczbaZPodanegoZakresu", &PoprawnaLiczbaZPodanegoZakresu),
        casesOf("PoprawnaLiczbaTypuWord", &PoprawnaLiczbaTypuWord),
        casesOf("PoprawnaLiczbaTypuByte", &PoprawnaLiczbaTypuByte),
        casesOf("PoprawnaLiczbaTypuBoolean", &PoprawnaLiczbaTypuBoolean),
        casesOf("PoprawnaLiczbaZmiennoprzecinkowa", &PoprawnaLiczbaZmiennoprzecinkowa),
        casesOf("PoslanoCiagBajtow", &PoslanoCiagBajtow),
        casesOf("__StdUstawieniePozostawiacOtwartyPortSzeregowy", &__StdUstawieniePozostawiacOtwartyPortSzeregowy),
        casesOf("EnableLog", &EnableLog),
        casesOf("DisableLog", &DisableLog),
        casesOf("logError", &logError),
        casesOf("logDebug", &logDebug),
        casesOf("logTrace", &logTrace),
    };
    // Flattens the families in order, which keeps the cases of one function next to each other.
    // The test relies on that: it connects anew at each change of name, so scattered cases would
    // mean many more connections and another link state for each case.
    std::vector<sweep::Case> cases;
    for (const auto& family : families) {
        cases.insert(cases.end(), family.begin(), family.end());
    }
    return cases;
}

/// What a null gives where it is not MORWICK_E_NULL_POINTER: nothing where the export takes a null as it is.
struct NullRule {
    // Empty means that the code is not judged at all, which differs from having no rule: without a
    // rule the default of expectedForNull applies. The call must still end without an exception.
    std::optional<int64_t> result;
    /// Counted from 1; none for every pointer argument.
    std::vector<size_t> arguments;
};

// A multimap, since one function may answer differently for different arguments: PairDevice gives
// MORWICK_E_INTERNAL for the first and MORWICK_E_BAD_VALUE for the second. Equal keys keep the
// order written here and the first match wins, so a rule without arguments would hide later ones
// of the same name. An inner brace with one value, as for ConfigSet, leaves the argument list
// empty. A pointer argument that no rule of its function lists falls back to the default; for
// ConfigGet that is any pointer but the first.
const std::multimap<std::string_view, NullRule> nullRules = {
    // These turn a null text into a standard exception inside the library.
    {"ConfigGet", {MORWICK_E_INTERNAL, {1}}},
    {"ConfigSet", {MORWICK_E_INTERNAL}},
    {"UserLogin", {MORWICK_E_INTERNAL}},
    {"SettleAdvance", {MORWICK_E_INTERNAL}},
    {"DiscountOnSoldItem", {MORWICK_E_INTERNAL}},
    {"ReceiptTaxi", {MORWICK_E_INTERNAL}},
    {"SetHeaderAddress", {MORWICK_E_INTERNAL}},
    {"SetHeaderNameLine", {MORWICK_E_INTERNAL}},
    {"DisplayTestString", {MORWICK_E_INTERNAL}},
    {"DisplayTestQRCode", {MORWICK_E_INTERNAL}},
    {"SetDisplayConfiguration", {MORWICK_E_INTERNAL}},
    {"PaymentAuthorizationLPB", {MORWICK_E_INTERNAL, {6}}},
    {"PairDevice", {MORWICK_E_INTERNAL, {1}}},
    {"TavexSTXCommand", {MORWICK_E_INTERNAL, {1}}},
    // A null stands for an empty text, which these refuse or pass on.
    {"PaymentAuthorizationLPB", {MORWICK_E_BAD_VALUE, {1}}},
    {"PairDevice", {MORWICK_E_BAD_VALUE, {2}}},
    {"AddSaleCustomerData", {std::nullopt}},
    {"pInvoiceBeginEx", {std::nullopt, {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}},
    {"discountOrSurchargeToSubtotalSTX", {std::nullopt, {7}}},
    {"fillAdditionalReceiptLinesSTX", {std::nullopt, {2}}},
    {"addNonFiscalPrintoutLineSTX", {std::nullopt, {2}}},
    // The memory readers refuse a null as a bad address.
    {"ReadFiscalMemoryData", {MORWICK_E_BAD_VALUE}},
    {"ReadProtectedMemoryData", {MORWICK_E_BAD_VALUE}},
    {"ReadFiscalMemoryDataI", {MORWICK_E_BAD_VALUE}},
    {"ReadProtectedMemoryDataI", {MORWICK_E_BAD_VALUE}},
    {"ReadFiscalMemoryInformation", {MORWICK_E_BAD_VALUE}},
    {"ReadProtectedMemoryInformation", {MORWICK_E_BAD_VALUE}},
    {"ReadFiscalMemoryInformationI", {MORWICK_E_BAD_VALUE}},
    {"ReadProtectedMemoryInformationI", {MORWICK_E_BAD_VALUE}},
    // Outside a receipt the display text is refused before it is looked at.
    {"SendAddDispData", {MORWICK_E_NO_RECEIPT}},
    // A null gives no handle to hand back.
    {"ZamknieciePliku", {-1}},
};

/// The result that a null in this case must give; nothing for any.
std::optional<int64_t> expectedForNull(const sweep::Case& sweepCase) {
    // A name without rules gives an empty range, so the loop is skipped and the default at the end
    // decides. The keys are views of string literals, which live as long as the program.
    const auto [first, last] = nullRules.equal_range(sweepCase.name);
    for (const auto& [name, rule] : std::ranges::subrange(first, last)) {
        // Rules count arguments from 1 and cases from 0, hence the + 1. For the second argument of
        // PairDevice the case holds 1: the first rule lists {1}, and 1 + 1 = 2 is not in it, so
        // the loop goes on to the rule with {2} and returns MORWICK_E_BAD_VALUE. Without the + 1
        // the first rule would match and give the wrong code.
        if (rule.arguments.empty() || std::ranges::count(rule.arguments, sweepCase.argument + 1) > 0) {
            // An empty result has to be returned from here as well: carrying on would reach the
            // default and demand MORWICK_E_NULL_POINTER from a function that takes a null as it
            // is, such as pInvoiceBeginEx for its second argument.
            return rule.result;
        }
    }
    // A function that returns a flag has no error code to give, so a null must yield 0, which is
    // false. This comes after the rules, so an entry in the table overrides it; ZamknieciePliku
    // with its -1 needs one because neither default fits.
    return sweepCase.returns == sweep::Returns::Flag ? 0 : MORWICK_E_NULL_POINTER;  // a legacy function fails
}

class PointerSweep : public ApiTest {};

TEST_F(PointerSweep, EveryExportRefusesANullAndBearsLongTexts) {
    int file = -1;
    // ASSERT, not EXPECT: without a handle the file cases would run on -1 and test little. The
    // file is opened for reading and writing, so one handle serves both the reading and the
    // writing functions.
    ASSERT_TRUE(OtwartoPlik(&file, (home / "exchange.txt").string(), MORWICK_FILE_READ_WRITE));

    // Starts empty, which no export name equals, so the first case connects too.
    std::string_view connectedFor;
    // The list is a temporary that the loop keeps alive to its end, so connectedFor can go on
    // viewing the name of an earlier case. The file number is passed by value when the list is
    // built, which is why the file must be open by now.
    for (const sweep::Case& sweepCase : everyExport(file)) {
        // Connecting happens once per function, not per case: if a case of CommunicationEnd or
        // ClosePort drops the link, the remaining cases of that same function run without it, and
        // the next function gets a new one.
        if (sweepCase.name != connectedFor) {  // an earlier export may have closed the link
            connectStx(30);
            connectedFor = sweepCase.name;
        }
        // The expectations below are shared by all cases, so without this description a failure
        // could not be traced to its function and argument.
        SCOPED_TRACE(sweep::describe(sweepCase));
        // Declared outside the macro because EXPECT_NO_THROW runs its statement in a block of its
        // own. If the call throws, result keeps its initial value and the loop goes on, since the
        // failure is not fatal; one bad export does not hide the others.
        sweep::Result result;
        EXPECT_NO_THROW(result = sweepCase.call());
        // Cases with other fills end here: for them it is enough that the call returned without an
        // exception, whatever its code. For a null, LastError has to be the next library call
        // after the case, or it would report on something else.
        if (sweepCase.fill != Fill::Null) {
            continue;
        }
        // An x-form returns its value and leaves the code for LastError.
        const sweep::Result code = sweepCase.name.starts_with('x') ? LastError() : result;
        // No x-form has an entry in nullRules, so for these LastError has to give
        // MORWICK_E_NULL_POINTER unless the function returns a flag.
        const std::optional<int64_t> expected = expectedForNull(sweepCase);
        // Either side can be empty: code when there is nothing to compare, expected when a rule
        // sets no result. Testing both also keeps the two dereferences valid.
        if (code && expected) {
            EXPECT_EQ(*code, *expected);
        }
    }
    // Closed through the same variable that OtwartoPlik filled, and only after the loop, because
    // the cases of the file functions share this handle.
    ZamknieciePliku(&file);
}

}  // namespace
}  // namespace test

#include <string>

#include "online_driver/commands/monochrome_bmp.hpp"
#include "online_driver/printer_fixture.hpp"
#include "platform/path_text.hpp"

namespace quorel {
namespace {

using namespace std::string_literals;

struct Bmp {
    int32_t width;
    int32_t height;
    std::string pixels;
    uint32_t headerSize = 40;
    uint16_t planes = 1;
    uint16_t bitsPerPixel = 1;
    uint32_t compression = 0;
    uint32_t coloursUsed = 2;

    std::string file() const {
        const uint32_t pixelOffset = 14 + headerSize + 8;
        std::string bytes = "BM" + std::string(8, '\0') + bytesOf(pixelOffset) + bytesOf(headerSize) + bytesOf(width) +
                            bytesOf(height) + bytesOf(planes) + bytesOf(bitsPerPixel) + bytesOf(compression) +
                            std::string(12, '\0') + bytesOf(coloursUsed);
        bytes.resize(pixelOffset);
        return bytes + pixels;
    }
};

std::pair<BmpResult, std::string> decode(const std::string& file, size_t capacity) {
    BmpDecodeContext context{.stream = {file}, .capacity = capacity};
    const BmpResult result = readMonochromeBmp(context);
    return {result, context.raster};
}

TEST(MonochromeBmp, GivesTheRowsFromTheTopWithTheSpareBitsSet) {
    const Bmp picture{.width = 12, .height = 2, .pixels = "\x0F\x00\x11\x11\xAA\x50\x22\x22"s, .headerSize = 124};
    EXPECT_EQ(decode(picture.file(), 8), std::pair(BmpResult::Decoded, "\x00\x0C\x00\x02\xAA\x5F\x0F\x0F"s));
    EXPECT_EQ(decode(Bmp{0, 300}.file(), 4), std::pair(BmpResult::Decoded, "\x00\x00\x01\x2C"s));
}

TEST(MonochromeBmp, TellsWhetherItTakesAFile) {
    const std::string row = "abcd";
    const std::string good = Bmp{8, 1, row}.file();
    const std::pair<std::string, BmpResult> cases[] = {
        {"BA" + good.substr(2), BmpResult::NotBmp},
        {good.substr(0, 17), BmpResult::NotBmp},
        {std::string(good).replace(10, 1, 1, '\0'), BmpResult::NotBmp},
        {good.substr(0, 53), BmpResult::NotAccepted},
        {Bmp{.width = 8, .height = 1, .pixels = row, .headerSize = 39}.file(), BmpResult::NotAccepted},
        {Bmp{.width = 8, .height = 1, .pixels = row, .planes = 2}.file(), BmpResult::NotAccepted},
        {Bmp{.width = 8, .height = 1, .pixels = row, .bitsPerPixel = 24}.file(), BmpResult::NotAccepted},
        {Bmp{.width = 8, .height = 1, .pixels = row, .compression = 1}.file(), BmpResult::NotAccepted},
        {Bmp{.width = 8, .height = 1, .pixels = row, .coloursUsed = 16}.file(), BmpResult::NotAccepted},
        // Many editors write 0 colours used, which means both.
        {Bmp{.width = 8, .height = 1, .pixels = row, .coloursUsed = 0}.file(), BmpResult::Decoded},
        {Bmp{8, 2, row}.file(), BmpResult::NotAccepted},
        {Bmp{8, -1, row}.file(), BmpResult::NoRoom},
    };
    for (const auto& [file, expected] : cases) {
        EXPECT_EQ(decode(file, 32768).first, expected) << testing::PrintToString(file);
    }
}

class Uploads : public PrinterTest {
protected:
    GraphicRecord graphic(const Bmp& picture) {
        GraphicRecord record{.number = 3};
        fileOf(picture.file()).copy(record.path, sizeof record.path - 1);
        return record;
    }

    FileUploadRecord upload(std::string_view bytes) {
        FileUploadRecord record{.continuation = 7, .fileName = "A.BIN"};
        fileOf(bytes).copy(record.path, sizeof record.path - 1);
        return record;
    }

private:
    std::string fileOf(std::string_view bytes) {
        test::writeFile(folder / "file", bytes);
        return platform::pathToText(folder / "file");
    }
};

TEST_F(Uploads, AGraphicGoesInPiecesOf128Characters) {
    const auto rows = [](int32_t count) { return Bmp{8, count, repeated("\xABxyz", static_cast<size_t>(count))}; };
    EXPECT_EQ(run(QREL_GRAPHIC_UPLOAD, graphic(rows(146))), 0);
    EXPECT_EQ(sent(), frame("0;^F0/300/0/128/00080092" + repeated("AB", 60) + "\r3/") +
                          frame("0;^F0/300/128/128/" + repeated("AB", 64) + "\r3/") +
                          frame("0;^F0/300/256/44/" + repeated("AB", 22) + "\r3/"));

    // The largest raster, whose rows lie far into the file.
    EXPECT_EQ(run(QREL_GRAPHIC_UPLOAD, graphic(rows(32764))), 0);
    EXPECT_THAT(sent(), testing::EndsWith(frame("0;^F0/65536/65408/128/" + repeated("AB", 64) + "\r3/")));

    EXPECT_EQ(run(QREL_GRAPHIC_UPLOAD, graphic(rows(32765))), -1);
    EXPECT_EQ(run(QREL_GRAPHIC_UPLOAD, graphic({8, 2, "abcd"})), -1);
    EXPECT_EQ(sent(), "");
    qrel_close();
    EXPECT_EQ(run(QREL_GRAPHIC_UPLOAD, graphic(rows(1))), -1);
}

TEST_F(Uploads, TheChecksumOfAGraphicIsWrittenLowByteFirst) {
    const auto checksumOf = [](GraphicRecord record) {
        const int result = run(QREL_COMPUTE_GRAPHIC_CHECKSUM, record);
        return std::pair(result, std::string(record.checksum));
    };
    EXPECT_EQ(checksumOf(graphic({8, 1, "\0xyz"s})), std::pair(0, "6e8a"s));
    EXPECT_EQ(checksumOf(graphic({16, 2, "\x0F\xF0..\xAA\x55.."})), std::pair(0, "26ae"s));
    EXPECT_EQ(checksumOf(graphic({8, 12290, std::string(4 * 12290, 'x')})).first, 0);
    EXPECT_EQ(checksumOf(graphic({8, 12291, std::string(4 * 12291, 'x')})), std::pair(-1, "ffff"s));
    EXPECT_EQ(checksumOf({.path = "no such file"}), std::pair(-1, "ffff"s));
}

TEST_F(Uploads, AFileGoesInPiecesThatAreEachConfirmed) {
    EXPECT_EQ(
        run(QREL_FILE_UPLOAD, upload(repeated("\xAB\n", 512) + std::string(1024, '\x1A') + std::string(452, '\0'))), 0);
    EXPECT_EQ(sent(), frame("0;0@A2500/2048/A.BIN\r" + repeated("ab0a", 512) + '\r') + enq +
                          frame("1;0@A2500/2048/A.BIN\r" + repeated("1a", 1024) + '\r') + enq +
                          frame("1;0@A2500/904/A.BIN\r" + repeated("00", 452) + '\r') + enq);
}

TEST_F(Uploads, AFileStopsAtAPieceThatIsRefusedOrUnconfirmed) {
    for (const char* secondAnswer : {"\x60", ""}) {
        printer.answer(enq, "\x64");
        printer.answer(enq, secondAnswer);
        EXPECT_EQ(run(QREL_FILE_UPLOAD, upload(std::string(2500, 'x'))), -1);
        EXPECT_EQ(mnemonics(), "@A ENQ @A ENQ");
    }
}

TEST_F(Uploads, AnEmptyOrUnreadableFileSendsNothing) {
    EXPECT_EQ(run(QREL_FILE_UPLOAD, upload("")), 0);
    EXPECT_EQ(run(QREL_FILE_UPLOAD, FileUploadRecord{.path = "no such file"}), -1);
    EXPECT_EQ(run(QREL_FILE_UPLOAD, FileUploadRecord{.path = "."}), -1);
    EXPECT_EQ(sent(), "");
}

}  // namespace
}  // namespace quorel

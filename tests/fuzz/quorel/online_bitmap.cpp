/*
 * Decodes the same BMP bytes twice: from memory with a chosen capacity, then from a file. The
 * first two bytes of the input make the capacity, 0 to 65535; the rest are the image.
 */
#include "fuzz/quorel/targets.hpp"
#include "online_driver/commands/monochrome_bmp.hpp"
#include "support/temp_folder.hpp"

namespace fuzz {

void onlineBitmap(Input input) {
    InputReader choices(input.first(std::min<size_t>(input.size(), 2)));
    const Input bytes = input.subspan(std::min<size_t>(input.size(), 2));
    const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    quorel::BmpDecodeContext context{.stream = {file}, .capacity = size_t{choices.byte()} << 8 | choices.byte()};
    quorel::readMonochromeBmp(context);

    // The road of an upload, from the file on disk.
    const test::TempFolder folder;
    // The two functions below take a path, so the bytes must be on disk first.
    test::writeFile(folder / "logo.bmp", file);
    quorel::bmpToHexText((folder / "logo.bmp").string());
    quorel::bmpLogoChecksum((folder / "logo.bmp").string());
}

}  // namespace fuzz

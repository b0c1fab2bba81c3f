#include "fuzz/morwick/targets.hpp"
#include "runtime/config.hpp"
#include "support/temp_folder.hpp"

namespace fuzz {

void configFile(Input input) {
    const test::TempFolder folder;
    test::writeFile(folder / "config.txt", {reinterpret_cast<const char*>(input.data()), input.size()});
    morw::env::Config config("Morwick");
    config.load(morw::File(folder.path(), "config.txt"), folder / "logs");
    (void)config.toText();
    // A setting that the host changes is written back with all the rest.
    config.setValue(morw::env::ConfigKey::logLevel, "3");
    morw::env::Config again("Morwick");
    again.load(config.file(), config.logDirectory());
}

}  // namespace fuzz

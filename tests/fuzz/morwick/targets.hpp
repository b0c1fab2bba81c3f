// The fuzz targets of the main library: what reaches it from a device, from a file or from a host's text.
#pragma once

#include <array>

#include "fuzz/fuzz_target.hpp"

namespace fuzz {

/// A text frame that answers a request, through the engine's reader and its field readers.
void stxAnswer(Input input);
/// The answer frame of the typed stack's direct connection.
void stxFrame(Input input);
/// The lookups of a data section.
void dataSection(Input input);
/// The answers of an ESC command, through the executor.
void escAnswer(Input input);
/// A logo file for the byte protocol.
void logoBitmap(Input input);
/// A data-exchange file, read line by line and field by field.
void exchangeFile(Input input);
/// The installation's configuration file.
void configFile(Input input);
/// The JSON text of a customer display's configuration.
void displayJson(Input input);

inline constexpr std::array morwickTargets{
    Target{"stx_answer", stxAnswer},   Target{"stx_frame", stxFrame},       Target{"data_section", dataSection},
    Target{"esc_answer", escAnswer},   Target{"logo_bitmap", logoBitmap},   Target{"exchange_file", exchangeFile},
    Target{"config_file", configFile}, Target{"display_json", displayJson},
};

}  // namespace fuzz

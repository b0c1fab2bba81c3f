/*
 * Hands one view of the input to both logo readers and catches nothing they throw.
 */
#include "api/commands/logo_bitmap.hpp"

#include "fuzz/morwick/targets.hpp"

namespace fuzz {

void logoBitmap(Input input) {
    const std::string_view file(reinterpret_cast<const char*>(input.data()), input.size());
    morw::api::logoRows(file);
    morw::api::logoBlocks(file);
}

}  // namespace fuzz

// The exported operations on a host's C texts.

#include <cstring>

#include "morwick/morwick.h"
#include "runtime/host_buffer.hpp"

namespace {

/// Puts a character before or after the text, unless the buffer is full.
void extend(char* text, char character, bool atFront) {
    const size_t length = morw::HostBuffer(text).text().size();
    if (text == nullptr || length + 1 >= morw::hostTextCapacity) {
        return;
    }
    const size_t position = atFront ? 0 : length;
    std::memmove(text + position + 1, text + position, length - position + 1);
    text[position] = character;
}

}  // namespace

uint8_t JednakoweNapisy(const char* first, const char* second) {
    // A host's buffer ends after `hostTextCapacity` bytes, even when no zero ends its text.
    return first != nullptr && second != nullptr && std::strncmp(first, second, morw::hostTextCapacity) == 0;
}

void ZerowanieNapisu(char* text) {
    morw::HostBuffer(text).writeField("");
}

void DolaczenieZnakuDoNapisu(char* text, char character) {
    extend(text, character, false);
}

void DolaczenieNapisuDoZnaku(char character, char* text) {
    extend(text, character, true);
}

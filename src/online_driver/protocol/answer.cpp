#include "online_driver/protocol/answer.hpp"

#include <cstring>

namespace quorel {

Answer& Answer::require(bool condition) {
    valid_ = valid_ && condition;
    return *this;
}

Answer& Answer::after(std::string_view mnemonic) {
    require(reply_.skipPast(mnemonic));
    reply_.skipLoneChecksum();
    return *this;
}

Answer& Answer::skipFields(int count) {
    for (int skipped = 0; skipped < count; ++skipped) {
        reply_.nextField();
    }
    return *this;
}

Answer& Answer::skipNumber() {
    return require(reply_.nextInt().has_value());
}

Answer& Answer::set(std::span<char> field, std::string_view text) {
    writes_.push_back({field.data(), std::string(text.substr(0, field.size() - 1)) + '\0'});
    return *this;
}

bool Answer::store() const {
    if (valid_) {
        for (const Write& write : writes_) {
            std::memcpy(write.field, write.bytes.data(), write.bytes.size());
        }
    }
    return valid_;
}

}  // namespace quorel

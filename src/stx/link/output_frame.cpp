#include "stx/link/output_frame.hpp"

namespace morw::stx::frame {

void OutputFrame::build() {
    constexpr size_t usualFraming = 12;
    bytes_.clear();
    bytes_.reserve(data_.size() + command_.size() + usualFraming);

    bytes_.push_back(STX);
    if (const auto id = static_cast<uint32_t>(commandId_); id > defaultNumber) {
        alg::Buffer::append(bytes_, std::to_string(id));
    }
    bytes_.push_back(FS);
    alg::Buffer::append(bytes_, command_);
    if (!data_.empty()) {
        bytes_.push_back(GS);
        alg::Buffer::append(bytes_, data_);
    }
    alg::Buffer::appendHex(bytes_, alg::Buffer::crc16(begin() + 1, end()));
    bytes_.push_back(ETX);
}

}  // namespace morw::stx::frame

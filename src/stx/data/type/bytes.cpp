#include "stx/data/type/bytes.hpp"

#include <algorithm>

#include "stx/data/data_environment.hpp"
#include "stx/data/name_tables.hpp"
#include "stx/data/type/decimal.hpp"

namespace morw::stx::data::type {
namespace {

// Not std::isalnum, which would follow the host's locale.
bool isLetterOrDigit(uint8_t byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool isIdentifier(const Buffer& id, size_t length) {
    return id.size() == length && std::ranges::all_of(id, isLetterOrDigit);
}

}  // namespace

bool HardwareId::validate(const Buffer& id) {
    return isIdentifier(id, currentLimits().hardware_id_len());
}

bool SoftwareId::validate(const Buffer& id) {
    return isIdentifier(id, currentLimits().software_id_len());
}

bool MemoryAddress::validate(const Buffer& address) {
    return address.size() <= currentLimits().memory_address_max_len();
}

MemoryAddress::ptr MemoryAddress::create(const char* address) {
    return make<MemoryAddress>(stringToBuffer(requiredText(address)));
}

std::string MemoryAddress::toString() const {
    return bufferToString(value());
}

uint32_t MemoryAddress::toNumber() const {
    return readUnsigned(toString()).value;
}

std::string MemoryDump::toString() const {
    return bufferToString(value());
}

}  // namespace morw::stx::data::type

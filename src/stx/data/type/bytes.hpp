// Byte strings: the two identifiers of a device, and addresses and contents of its memories.
#pragma once

#include "stx/data/type/value.hpp"

namespace morw::stx::data::type {

class HardwareId final : public Checked<HardwareId, Value<Buffer>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::HardwareId", "id", "!validate(id)", "const morw::stx::Buffer&"};
    static bool validate(const Buffer& id);
};

class SoftwareId final : public Checked<SoftwareId, Value<Buffer>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::SoftwareId", "id", "!validate(id)", "const morw::stx::Buffer&"};
    static bool validate(const Buffer& id);
};

class MemoryAddress final : public Checked<MemoryAddress, Value<Buffer>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::MemoryAddress", "address", "!validate(address)",
                                     "const morw::stx::Buffer&"};
    static bool validate(const Buffer& address);

    using Checked::create;
    /// An address as the host gives it, of any length. Throws `std::logic_error` for a null pointer.
    static ptr create(const char* address);

    std::string toString() const;
    /// The address read as a decimal number. Throws what `std::stoul` throws.
    uint32_t toNumber() const;
};

class MemoryDump final : public Unchecked<MemoryDump, Value<Buffer>> {
public:
    using Unchecked::Unchecked;
    std::string toString() const;
};

}  // namespace morw::stx::data::type

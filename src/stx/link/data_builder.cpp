#include "stx/link/data_builder.hpp"

#include <algorithm>
#include <optional>

#include "legacy/engine/control_bytes.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::frame {
namespace {

/// Writes the items of one level, joined by `separator`: each its key, unless that is `fillKey`, then its contents.
template <class Items, class WriteContents>
void writeItems(Buffer& output, const Items& items, Byte separator, std::optional<signed char> fillKey,
                WriteContents writeContents) {
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (item != items.begin()) {
            output.push_back(separator);
        }
        if (item->first != fillKey) {
            output.push_back(static_cast<Byte>(item->first));
        }
        writeContents(item->second);
    }
}

}  // namespace

void DataBuilder::group(DataDesc group, const ValueText& value) {
    constexpr auto method = "void morw::stx::frame::DataBuilder::group(morw::stx::DataDesc, const morw::stx::Buffer&)";
    if (groups_.contains(group)) {
        throw ex::StxDataStructure(group, method, "it != _groups.end()");
    }
    store(group, FILL_GROUP, FILL_RECORD, value, method);
}

void DataBuilder::record(DataDesc group, DataDesc record, const ValueText& value) {
    constexpr auto method =
        "void morw::stx::frame::DataBuilder::record(morw::stx::DataDesc, morw::stx::DataDesc, "
        "const morw::stx::Buffer&)";
    if (holdsOwnValue(group)) {
        throw ex::StxDataStructure(group, record, method,
                                   "groupIT != _groups.end() && groupIT->second.begin()->first == FILL_GROUP");
    }
    if (findRecord(group, record) != nullptr) {
        throw ex::StxDataStructure(group, record, method, "groupIT->second.find(record) != groupIT->second.end()");
    }
    store(group, record, FILL_RECORD, value, method);
}

void DataBuilder::unit(DataDesc group, DataDesc record, DataDesc unit, const ValueText& value) {
    constexpr auto method =
        "void morw::stx::frame::DataBuilder::unit(morw::stx::DataDesc, morw::stx::DataDesc, "
        "morw::stx::DataDesc, const morw::stx::Buffer&)";
    const auto refusal = [&](const char* reason) { return ex::StxDataStructure(group, record, unit, method, reason); };
    if (holdsOwnValue(group)) {
        throw refusal("groupIT->second.begin()->first == FILL_GROUP");
    }
    if (const Units* units = findRecord(group, record)) {
        if (units->begin()->first == FILL_RECORD) {
            throw refusal("recordIT->second.begin()->first == FILL_RECORD");
        }
        if (units->contains(unit)) {
            throw refusal("recordIT->second.find(unit) != recordIT->second.end()");
        }
    }
    store(group, record, unit, value, method);
}

void DataBuilder::build() {
    output_.clear();
    writeItems(output_, groups_, GS, std::nullopt, [&](const Records& records) {
        writeItems(output_, records, RS, FILL_GROUP, [&](const Units& units) {
            writeItems(output_, units, US, FILL_RECORD,
                       [&](const std::string& value) { alg::Buffer::append(output_, value); });
        });
    });
    while (!output_.empty() && isSeparator(output_.back())) {
        output_.pop_back();
    }
}

void DataBuilder::clear() {
    output_.clear();
    groups_.clear();
}

bool DataBuilder::holdsOwnValue(Key group) const {
    const auto found = groups_.find(group);
    return found != groups_.end() && found->second.begin()->first == FILL_GROUP;
}

const DataBuilder::Units* DataBuilder::findRecord(Key group, Key record) const {
    const auto found = groups_.find(group);
    return found != groups_.end() && found->second.contains(record) ? &found->second.at(record) : nullptr;
}

void DataBuilder::store(DataDesc group, DataDesc record, DataDesc unit, const ValueText& value, const char* method) {
    const std::string& text = value.text();
    if (const auto control = std::ranges::find_if(text, legacy::isFrameControl); control != text.end()) {
        // The exception is logged, and the value may be a pairing code or a customer's data: it names the byte alone.
        std::string keys{group, record, unit};
        std::erase(keys, '\0');
        throw ex::BadValue("byte in item " + keys, static_cast<Byte>(*control), method, "isFrameControl(byte)");
    }
    groups_[group][record][unit] = text;
}

}  // namespace morw::stx::frame

// The commands that read and write the receipt header. The data section says whether the address or a line of the
// name is meant.
#pragma once

#include "stx/actions/action.hpp"

namespace morw::stx::frame {

struct yHR_Address_Builder : EmptyDataBuilder {
    void build(const Request&) override { writer().group('w'); }
};

struct yHR_Address_Parser : DataInputParser<entity::HeaderAddress> {
    DataInCPtr parse() override {
        const std::string postCode = reader().recordString('B', 'g');
        const std::string postTown = reader().recordString('C', 'h');
        const std::string town = reader().recordString('B', 'f');
        const std::string street = reader().unitString('w', 'A', 'c');
        const std::string houseNo = reader().recordString('w', 'd');
        const std::string apartNo = reader().recordString('w', 'e');
        return entity::HeaderAddress::create(postCode, postTown, town, street, houseNo, apartNo);
    }
};

struct yHW_Address_Builder : DataOutputBuilder<entity::HeaderAddress> {
    void build(const Request& address) override {
        writer().record('B', 'g', address->postCode()->value());
        writer().record('C', 'h', address->postTown()->value());
        writer().record('B', 'f', address->town()->value());
        writer().unit('w', 'A', 'c', address->street()->value());
        writer().record('w', 'd', address->houseNo()->value());
        writer().record('w', 'e', address->apartNo()->value());
    }
};

struct yHR_Name_Builder : DataOutputBuilder<req::HeaderNameLine> {
    void build(const Request& line) override { writer().record('v', 'a', line->headerNameLineNr()->value()); }
};

struct yHR_Name_Parser : DataInputParser<res::HeaderNameLine> {
    DataInCPtr parse() override {
        const int32_t lineNo = reader().recordInt('v', 'a');
        return res::HeaderNameLine::create(lineNo, reader().recordString('v', 'b'));
    }
};

struct yHW_Name_Builder : DataOutputBuilder<req::SetHeaderLine> {
    void build(const Request& line) override {
        writer().record('v', 'a', line->lineNo()->value());
        writer().record('v', 'b', line->headerLine()->value());
    }
};

}  // namespace morw::stx::frame

namespace morw::stx::act {

using yHR_Address = Action<"yHR", frame::yHR_Address_Builder, frame::yHR_Address_Parser>;
using yHW_Address = Action<"yHW", frame::yHW_Address_Builder>;
using yHR_Name = Action<"yHR", frame::yHR_Name_Builder, frame::yHR_Name_Parser>;
using yHW_Name = Action<"yHW", frame::yHW_Name_Builder>;

}  // namespace morw::stx::act

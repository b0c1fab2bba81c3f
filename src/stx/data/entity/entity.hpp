// What the records share: entities, which travel both ways, requests and responses.
#pragma once

#include "stx/data/data.hpp"

namespace morw::stx::data::entity {

/// Base of every record.
class Entity : public Data {};

/// A record's `create` takes a `blank`, fills in the members in the order in which they are to be checked, and returns
/// it as a constant. The first member that fails its rule throws, and no record results. No member pointer is null.
template <typename Self>
class Record : public Entity {
public:
    using ptr = std::shared_ptr<const Self>;

    explicit Record(Key /*key*/) {}

protected:
    Record() = default;

    static std::shared_ptr<Self> blank() { return make<Self>(); }
};

}  // namespace morw::stx::data::entity

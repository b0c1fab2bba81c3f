// The engine as at load, connected over loopback TCP to a device whose answers are the fuzz input.
#pragma once

#include "fuzz/answering_line.hpp"

namespace fuzz {

class EngineLine {
public:
    explicit EngineLine(InputReader& input);
    ~EngineLine();

private:
    AnsweringLine line_;
};

}  // namespace fuzz

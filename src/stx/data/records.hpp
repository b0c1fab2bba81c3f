// Every entity, request and response at once, for code that deals with all commands.
#pragma once

#include "stx/data/entity/display_config.hpp"
#include "stx/data/entity/header_address.hpp"
#include "stx/data/entity/interface_services.hpp"
#include "stx/data/entity/receipt_number.hpp"
#include "stx/data/entity/scalar.hpp"
#include "stx/data/req/display.hpp"
#include "stx/data/req/ereceipt.hpp"
#include "stx/data/req/header.hpp"
#include "stx/data/req/printout.hpp"
#include "stx/data/req/sale.hpp"
#include "stx/data/req/system.hpp"
#include "stx/data/res/device.hpp"
#include "stx/data/res/ereceipt.hpp"
#include "stx/data/res/header.hpp"
#include "stx/data/res/memory.hpp"
#include "stx/data/res/sale.hpp"

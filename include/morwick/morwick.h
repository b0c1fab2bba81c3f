/* Morwick: the C interface to fiscal cash registers and printers. */
#ifndef MORWICK_H
#define MORWICK_H

#include <stdint.h>

#include "morwick/api.h"
#include "morwick/result_codes.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif

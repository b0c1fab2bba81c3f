# Runs a command and passes only when it exits with 0 and its output matches EXPECTED, a regular expression:
#
#     cmake -DEXPECTED=REGEX -P expect_success.cmake -- COMMAND [ARGUMENT...]
#
# ctest ignores the exit status of a test that matches PASS_REGULAR_EXPRESSION; this runner asks for both.

set(command "")
set(arguments_begin OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 1 ${last})
    if(arguments_begin)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL "--")
        set(arguments_begin ON)
    endif()
endforeach()
if(NOT command OR NOT DEFINED EXPECTED)
    message(FATAL_ERROR "usage: cmake -DEXPECTED=REGEX -P expect_success.cmake -- COMMAND [ARGUMENT...]")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output
    ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "The command ended with ${status}.")
endif()
if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "The output lacks \"${EXPECTED}\".")
endif()

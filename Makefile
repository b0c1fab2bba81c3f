# The everyday commands. The build itself is CMake's: see CMakePresets.json.

PRESETS := linux sanitize win64 win32
PRESET  ?= linux
JOBS    ?= $(shell nproc)
FILTER  ?= *
PROTOCOL ?= stx
FUZZ_SECONDS ?= 60
BENCH_HOME = $(CURDIR)/build/linux/bench_home
# Repetitions in a random order, so that a change in the machine's load strikes the driver and the bare exchange alike.
BENCH_OPTIONS ?= --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
SOURCES  = $(shell find $(wildcard include src tests examples bench) -name '*.[ch]' -o -name '*.[ch]pp')

.PHONY: demo test check build dist bench fuzz packages format check-format clean
.NOTPARALLEL:

## Installs what is missing, checks the formatting, then builds and tests every preset but fuzz.
test: packages check-format
	@set -e; for preset in $(PRESETS); do $(MAKE) --no-print-directory check PRESET=$$preset; done

## The quick form, for one preset: make check PRESET=win64 FILTER='Receipt*'
## The 32-bit tests run only where a 32-bit program does; elsewhere they are built, and a line says that they did not run.
check: build
	@if [ $(PRESET) = win32 ] && ! scripts/runs-32-bit; then \
	    echo '32-bit programs do not run on this machine: the 32-bit tests were not run'; \
	else \
	    GTEST_FILTER='$(FILTER)' ctest --preset $(PRESET) -j $(JOBS); \
	fi

## Sells a receipt through the shared library to a simulated cash register, and shows it: make demo PROTOCOL=esc
demo:
	@scripts/install-packages --only cmake g++ googletest libboost-dev ninja-build
	@test -f build/linux/build.ninja || cmake --preset linux
	cmake --build --preset linux -j $(JOBS) --target receipt simulated_register
	MORWICK_HOME=build/linux/demo build/linux/simulated_register $(PROTOCOL) build/linux/receipt

## One archive for a till's developer, whose examples are then built and run from it: build/dist/
dist: packages
	@for preset in win64 win32 linux; do test -f build/$$preset/build.ninja || cmake --preset $$preset; done
	cmake --build --preset win64 -j $(JOBS) --target Morwick
	cmake --build --preset win32 -j $(JOBS) --target Quorel
	cmake --build --preset linux -j $(JOBS) --target simulated_register simulated_printer
	scripts/dist

## Times a sale line through each library beside a bare socket exchange of its bytes, against a device that answers
## at once, with the CPU time and system calls of each, and shows the memory and handles held over many receipts and
## reconnects; `make test` leaves it out. It runs at the same addresses each time: where the code and data lie moves
## the CPU time of a line by as much as a quarter.
bench:
	@scripts/install-packages --only cmake g++ googletest libboost-dev ninja-build libbenchmark-dev
	cmake --preset linux
	cmake --build --preset linux -j $(JOBS) --target sale_line_bench
	rm -rf $(BENCH_HOME) && mkdir -p $(BENCH_HOME)/logs
	MORWICK_HOME=$(BENCH_HOME) setarch -R build/linux/sale_line_bench $(BENCH_OPTIONS)

## Builds the fuzzing programs with clang and runs each target for FUZZ_SECONDS seconds. New inputs gather in
## build/fuzz/corpus/, crashes and hangs in build/fuzz/finds/; keep each find under tests/fuzz/regressions/<target>/.
fuzz:
	@scripts/install-packages --only clang-16 libclang-rt-16-dev cmake googletest libboost-dev ninja-build
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@set -e; for library in morwick quorel; do \
	    for target in $$(FUZZ_TARGET=list build/fuzz/fuzz_$$library); do \
	        scripts/fuzz-target build/fuzz/fuzz_$$library $$target $(FUZZ_SECONDS); \
	    done; \
	done

build:
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

packages:
	@scripts/install-packages

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

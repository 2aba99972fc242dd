# Thin wrapper over CMake: `make demo` lists the bundled sample, `make check` runs every test.
# Both first install what a Debian or Ubuntu machine lacks (scripts/install-deps.sh).
BUILD ?= build
SANBUILD ?= build-san
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# The package set scripts/install-deps.sh makes sure of, and whether warnings
# are errors: off for building and the demo, on for the checks. A build tree
# the checks have used stays strict.
DEPS ?= build
WERROR ?= OFF
check sanitize check-sanitize: DEPS = test
check sanitize check-sanitize: WERROR = ON

.PHONY: all deps build demo check sanitize check-sanitize clean

all: build

deps:
	@sh scripts/install-deps.sh $(DEPS)

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELPIX_WERROR=$(WERROR) $(CMAKE_FLAGS)

# A tree configured by hand or by `make demo` is switched to -Werror for the checks.
build: deps $(BUILD)/CMakeCache.txt
	@[ $(WERROR) != ON ] || grep -qx 'QUELPIX_WERROR:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -DQUELPIX_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	$(BUILD)/quelpix -u examples/sample-key.asc

check: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(SANBUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DQUELPIX_SANITIZE=ON -DQUELPIX_WERROR=ON $(CMAKE_FLAGS)

sanitize: deps $(SANBUILD)/CMakeCache.txt
	@grep -qx 'QUELPIX_WERROR:BOOL=ON' $(SANBUILD)/CMakeCache.txt || \
	  cmake -S . -B $(SANBUILD) -DQUELPIX_WERROR=ON
	cmake --build $(SANBUILD) -j $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
check-sanitize: sanitize
	ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(SANBUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANBUILD)

# The two commands of a new machine: `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: run test test-sanitized build install uninstall package setup setup-test clean

# What the editor needs to build and run; `setup-test` adds what the tests need.
setup:
	@tools/bootstrap
setup-test:
	@tools/bootstrap --test

$(BUILD_DIR)/build.ninja: CMakeLists.txt
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

# Builds only the editor, then starts it.
run: setup $(BUILD_DIR)/build.ninja
	@cmake --build $(BUILD_DIR) --target varnock
	@$(BUILD_DIR)/varnock

# Everything: the programs, the tests, the benchmarks.
build: setup-test
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DVARNOCK_TESTS=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j2

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails it. The leak checker's list of the suppressions it used is
# not printed: tests compare the programs' error output to the letter.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer_suppressions.txt:print_suppressions=0
test-sanitized: setup-test
	@cmake -S . -B build-sanitized -G Ninja -DVARNOCK_SANITIZE=ON -DVARNOCK_TESTS=ON >/dev/null
	@cmake --build build-sanitized
	@cd build-sanitized && $(SANITIZER_ENV) ctest --output-on-failure -j2

# What an install holds: the two programs, the large icon, the manual pages.
INSTALLED_TARGETS = varnock vnkmap large_icon compressed_docs

# `make install PREFIX=... DESTDIR=...`. Installed for real (no DESTDIR), the
# desktop's caches learn the new file type, launcher and icon.
install: setup $(BUILD_DIR)/build.ninja
	@cmake --build $(BUILD_DIR) --target $(INSTALLED_TARGETS)
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	@if [ -z "$(DESTDIR)" ]; then tools/refresh_desktop_caches $(PREFIX); fi

# Removes exactly the files the last `make install` wrote.
uninstall:
	@DESTDIR=$(DESTDIR) cmake --build $(BUILD_DIR) --target uninstall
	@if [ -z "$(DESTDIR)" ]; then tools/refresh_desktop_caches $(PREFIX); fi

# A Debian package in $(BUILD_DIR): varnock_0.4-1_amd64.deb.
package: setup $(BUILD_DIR)/build.ninja
	@cmake --build $(BUILD_DIR) --target $(INSTALLED_TARGETS)
	@cd $(BUILD_DIR) && cpack >/dev/null && ls $(CURDIR)/$(BUILD_DIR)/varnock_*.deb

clean:
	@rm -rf $(BUILD_DIR) build-sanitized

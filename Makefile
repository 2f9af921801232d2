# Varolis: `make run` installs what is missing, builds and starts the program;
# `make test` checks the layout of the sources, installs, builds and runs every
# test, checks the Debian package
# (then the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer);
# `make package` builds the Debian package ./varolis_<version>_<arch>.deb;
# `make translations` brings translations/*.ts up to date with the sources (lupdate).
# `make windows` cross-builds Varolis.exe with MinGW-w64 and packs the zips and
# the installer, signed with SIGN_CERT and SIGN_KEY when they are given (see
# below); `make test-windows` runs every test under Wine (scripts/windows).
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
WINDOWS_BUILD ?= build-windows
JOBS       ?= 2
FUZZ_SECONDS ?= 600

.PHONY: all setup build run test test-asan package translations windows test-windows fuzz bench format clean

all: build

setup:
	@bash scripts/setup

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@bash scripts/run $(BUILD)

# The tests build with warnings as errors, and the sources keep their layout.
test: setup
	bash scripts/format --check
	cmake -S . -B $(BUILD) -DVAROLIS_WERROR=ON
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	bash scripts/check-package $(BUILD)
	$(MAKE) --no-print-directory test-asan

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DVAROLIS_CORE_ONLY=ON -DVAROLIS_SANITIZE=ON -DVAROLIS_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

package: build
	rm -f $(BUILD)/varolis_*.deb
	cd $(BUILD) && cpack -G DEB
	cp $(BUILD)/varolis_*.deb .

# lupdate over the sources: new texts enter translations/*.ts unfinished, texts
# no longer in use leave them.
translations: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target translations

# The first run builds Qt for Windows into a cache (about an hour on two cores).
# Authenticode signing of every program, DLL and installer, with osslsigncode:
#   make windows SIGN_CERT=cert.pem SIGN_KEY=key.pem [SIGN_TIMESTAMP=url] [SIGN_PASSWORD_FILE=file]
#   make windows SIGN_CERT=cert.pem SIGN_KEY='pkcs11:...' SIGN_PKCS11_MODULE=module.so [SIGN_PASSWORD_FILE=pin]
SIGN_CERT ?=
SIGN_KEY ?=
SIGN_TIMESTAMP ?=
SIGN_PKCS11_MODULE ?=
SIGN_PASSWORD_FILE ?=
windows:
	@bash scripts/setup --windows
	@JOBS=$(JOBS) VAROLIS_SIGN_CERT='$(SIGN_CERT)' VAROLIS_SIGN_KEY='$(SIGN_KEY)' \
	    VAROLIS_SIGN_TIMESTAMP='$(SIGN_TIMESTAMP)' VAROLIS_SIGN_PKCS11_MODULE='$(SIGN_PKCS11_MODULE)' \
	    VAROLIS_SIGN_PASSWORD_FILE='$(SIGN_PASSWORD_FILE)' bash scripts/windows $(WINDOWS_BUILD) package

test-windows:
	@bash scripts/setup --windows
	@JOBS=$(JOBS) bash scripts/windows $(WINDOWS_BUILD) test

fuzz:
	@bash scripts/setup --fuzz
	@bash scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Release build of the benches in $(BENCH_BUILD), then the table of ratios (bench/).
bench:
	@bash scripts/setup --bench
	cmake -S bench -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) --target bench_runner -j$(JOBS)
	$(BENCH_BUILD)/bench_runner

# Lays out every C++ file by .clang-format (scripts/format --check only lists them).
format:
	@bash scripts/format

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(WINDOWS_BUILD) varolis_*.deb Varolis-*-win64.zip \
	    Varolis-*-win64.exe varolis-release-*-win64.zip

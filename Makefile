# The two commands of the README. Both install what a fresh Debian 12 machine lacks first.
JOBS ?= $(shell nproc)
DEMO_BUILD ?= build/release
TEST_BUILD ?= build/test

.PHONY: demo test bench deps clean stress fuzz

BENCH_BUILD ?= build/bench

deps:
	@scripts/install-deps.sh

demo: deps
	cmake -S . -B $(DEMO_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQBX_BUILD_TESTS=OFF
	cmake --build $(DEMO_BUILD) -j $(JOBS)
	scripts/demo.sh $(DEMO_BUILD)

test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQBX_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

# Release build of the benchmarks; prints the opening's and the monitoring's figures
# (docs/performance.md).
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQBX_BUILD_TESTS=OFF -DQBX_BUILD_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_opening bench_monitoring bench_transfer
	$(BENCH_BUILD)/bench/bench_opening
	$(BENCH_BUILD)/bench/bench_monitoring
	$(BENCH_BUILD)/bench/bench_transfer

# The reliability tests at full size: 1000 kills per save kind, the socket load whole; prints
# the counts (docs/reliability.md).
stress: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQBX_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target test_reliability_kills test_reliability_socket test_reliability_faults test_reliability_shared_network
	cd $(TEST_BUILD) && QBX_STRESS=1 ./tests/reliability/test_reliability_kills
	cd $(TEST_BUILD) && QBX_STRESS=1 ./tests/reliability/test_reliability_socket
	cd $(TEST_BUILD) && QBX_STRESS=1 ./tests/reliability/test_reliability_faults
	cd $(TEST_BUILD) && QBX_STRESS=1 ./tests/reliability/test_reliability_shared_network

# The fuzz targets built with clang's libFuzzer, each run FUZZ_SECONDS on its corpus in
# tests/fuzz/corpus/<target>/; new inputs and crashes are kept there (scripts/fuzz.sh).
FUZZ_BUILD ?= build/fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DQBX_FUZZ=ON -DQBX_BUILD_TESTS=OFF -DQBX_WITH_QT=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_par_file fuzz_xif fuzz_values fuzz_director_script fuzz_wire_messages
	scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf build

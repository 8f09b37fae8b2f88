# The two commands of the README. Both install what a fresh Debian 12 machine lacks first.
JOBS ?= $(shell nproc)
DEMO_BUILD ?= build/release
TEST_BUILD ?= build/test

.PHONY: demo test bench deps clean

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
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_fleet && $(BENCH_BUILD)/bench/bench_fleet

clean:
	rm -rf build

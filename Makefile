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

# Release build of every benchmark of bench/ (bench_all); each program writes its JSON to
# $(BENCH_BUILD)/results and scripts/bench-report.py rewrites the generated table of
# docs/performance.md from them. A program that fails is named in the report; the others run on.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQBX_BUILD_TESTS=OFF -DQBX_BUILD_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_all
	rm -rf $(BENCH_BUILD)/results && mkdir -p $(BENCH_BUILD)/results
	while read -r program; do \
	  name=$$(basename "$$program"); echo "== $$name"; \
	  "$$program" --benchmark_out=$(BENCH_BUILD)/results/$$name.json --benchmark_out_format=json </dev/null \
	    || echo "$$name" >> $(BENCH_BUILD)/results/failed.txt; \
	done < $(BENCH_BUILD)/bench/benchmarks.txt
	python3 scripts/bench-report.py --build $(BENCH_BUILD) --failed $(BENCH_BUILD)/results/failed.txt \
	  $(BENCH_BUILD)/results/*.json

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

# The front doors: `make run` starts PELLADON, `make test` builds and runs every test.
.PHONY: run test bench deps build program clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

# Only what a run needs: the program (with what it loads) and its help files.
program: deps
	cmake --preset default
	cmake --build --preset default --target pelladon pelladon_help_files

run: program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display found; start it under a virtual one with: xvfb-run -a make run"; exit 1; fi
	@# Qt wants a private runtime folder; a shell without a desktop session has none.
	@if [ -z "$$XDG_RUNTIME_DIR" ]; then mkdir -p -m 700 build/xdg-runtime; fi
	cd build/default/bin && XDG_RUNTIME_DIR="$${XDG_RUNTIME_DIR:-$(CURDIR)/build/xdg-runtime}" ./pelladon

test: deps
	cmake --preset default
	cmake --build --preset default
	ctest --preset default
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang
	cmake --preset portable
	cmake --build --preset portable
	ctest --preset portable

bench: build
	@for b in build/default/bin/pelladon_bench_*; do echo "== $$b"; "$$b"; done

clean:
	rm -rf build

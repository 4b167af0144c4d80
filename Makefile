# The front doors: `make run` starts PELLADON, `make test` builds and runs every test.
.PHONY: run test bench deps build program package package-check clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

# Only what a run needs: the program, with the help files and the icon it reads beside it.
program: deps
	cmake --preset default
	cmake --build --preset default --target pelladon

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

# The Debian package, build/default/package/pelladon_<version>_<arch>.deb, of the installed files.
package: deps
	cmake --preset default
	cmake --build --preset default --target pelladon pelladon-table pelladon_help_files pelladon_doc_files
	cd build/default && cpack

# Builds, installs, runs and purges the package on this machine (CI does, as root).
package-check: deps
	scripts/check-package

bench: build
	@for b in build/default/bin/pelladon_bench_*; do echo "== $$b"; "$$b"; done

clean:
	rm -rf build

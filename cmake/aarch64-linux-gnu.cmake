# Cross build for 64-bit ARM Linux (phones' processors) with Debian's cross compiler and the
# arm64 development packages installed beside the host's (multiarch), as scripts/arm64.sh does.
# Libraries come from /usr/lib/aarch64-linux-gnu (CMAKE_LIBRARY_ARCHITECTURE), headers from the
# shared /usr/include, pkg-config files from the arm64 side only.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
# Tests, their discovery and the benchmarks run through user-mode qemu.
find_program(BRIMVALE_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BRIMVALE_QEMU_AARCH64})

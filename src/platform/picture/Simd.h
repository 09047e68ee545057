#pragma once

// SSE2's intrinsics under SIMDe's names (simde_mm_*), for every processor: on x86 each is the
// instruction itself, on ARM, POWER and others the nearest of their own vector instructions, and
// plain C++ where there is none. The kernels keep one copy of each loop that way. Integer
// operations give the same bits everywhere, and so do the floating-point ones used here: each is
// one IEEE operation, as the build forbids fusing a multiply and an add (-ffp-contract=off).
// Compilers fuse them by default, ISO mode or not, wherever the processor has the instruction
// (arm64, x86 with FMA), and the sum of the unrounded product may round the other way.
#include <simde/x86/sse2.h>

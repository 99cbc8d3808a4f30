/*
 * Calls vzeroupper only on x86-64 GCC or Clang builds, and only when the processor reports AVX
 * support.
 */
#include "charts/canvas/vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KLIMORA_HAS_VZEROUPPER 1
#endif

namespace klimora {

#ifdef KLIMORA_HAS_VZEROUPPER
namespace {
// The target attribute lets only this function use the AVX intrinsic.
__attribute__((target("avx"))) void ZeroUpperHalves() {
    _mm256_zeroupper();
}
}  // namespace

void ClearUpperVectorState() {
    if (__builtin_cpu_supports("avx")) ZeroUpperHalves();
}
#else
void ClearUpperVectorState() {}
#endif

}  // namespace klimora

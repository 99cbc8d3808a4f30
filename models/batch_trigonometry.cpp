#include "models/batch_trigonometry.h"

#include <cassert>
#include <cmath>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>

// The C library's vector functions (libmvec): two doubles per call in the SSE
// calling convention that every x86-64 processor has, four per call in the
// AVX2 one. The library picks the fastest implementation of each for the
// processor it runs on.
extern "C" {
__m128d _ZGVbN2v_cos(__m128d x);
__m128d _ZGVbN2v_sin(__m128d x);
__m128d _ZGVbN2v_tan(__m128d x);
__m128d _ZGVbN2v_atan(__m128d x);
__m256d _ZGVdN4v_cos(__m256d x);
__m256d _ZGVdN4v_sin(__m256d x);
__m256d _ZGVdN4v_tan(__m256d x);
__m256d _ZGVdN4v_atan(__m256d x);
}
#endif

namespace klimora {
namespace {

using ScalarFunction = double (*)(double);

// The scalar function on the arguments from `first` on.
void ApplyScalar(ScalarFunction scalar, std::span<const double> in, std::span<double> out, std::size_t first) {
    for (std::size_t i = first; i < in.size(); ++i) out[i] = scalar(in[i]);
}

#if defined(__x86_64__)
using PairFunction = __m128d (*)(__m128d);
using QuadFunction = __m256d (*)(__m256d);

__attribute__((target("avx2"))) std::size_t ApplyQuads(QuadFunction quad, std::span<const double> in,
                                                       std::span<double> out) {
    std::size_t i = 0;
    for (; i + 4 <= in.size(); i += 4) _mm256_storeu_pd(&out[i], quad(_mm256_loadu_pd(&in[i])));
    return i;
}

std::size_t ApplyPairs(PairFunction pair, std::span<const double> in, std::span<double> out) {
    std::size_t i = 0;
    for (; i + 2 <= in.size(); i += 2) _mm_storeu_pd(&out[i], pair(_mm_loadu_pd(&in[i])));
    return i;
}

// The widest vectors this processor has, then the scalar function for the rest.
void Apply(QuadFunction quad, PairFunction pair, ScalarFunction scalar, std::span<const double> in,
           std::span<double> out) {
    assert(in.size() == out.size());
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    ApplyScalar(scalar, in, out, hasAvx2 ? ApplyQuads(quad, in, out) : ApplyPairs(pair, in, out));
}
#endif

double Cos(double x) {
    return std::cos(x);
}
double Sin(double x) {
    return std::sin(x);
}
double Tan(double x) {
    return std::tan(x);
}
double Atan(double x) {
    return std::atan(x);
}

}  // namespace

#if defined(__x86_64__)
void BatchCos(std::span<const double> in, std::span<double> out) {
    Apply(_ZGVdN4v_cos, _ZGVbN2v_cos, Cos, in, out);
}
void BatchSin(std::span<const double> in, std::span<double> out) {
    Apply(_ZGVdN4v_sin, _ZGVbN2v_sin, Sin, in, out);
}
void BatchTan(std::span<const double> in, std::span<double> out) {
    Apply(_ZGVdN4v_tan, _ZGVbN2v_tan, Tan, in, out);
}
void BatchAtan(std::span<const double> in, std::span<double> out) {
    Apply(_ZGVdN4v_atan, _ZGVbN2v_atan, Atan, in, out);
}
#else
// Elsewhere the scalar functions do the work.
void BatchCos(std::span<const double> in, std::span<double> out) {
    ApplyScalar(Cos, in, out, 0);
}
void BatchSin(std::span<const double> in, std::span<double> out) {
    ApplyScalar(Sin, in, out, 0);
}
void BatchTan(std::span<const double> in, std::span<double> out) {
    ApplyScalar(Tan, in, out, 0);
}
void BatchAtan(std::span<const double> in, std::span<double> out) {
    ApplyScalar(Atan, in, out, 0);
}
#endif

}  // namespace klimora

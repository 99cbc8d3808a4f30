#pragma once

namespace klimora {

// Some of Qt's raster routines (QImage::fill among them) use 256-bit vector
// instructions and return without clearing the upper halves of the vector
// registers. Until they are cleared, every later scalar floating-point call
// into the C maths library (exp, log, pow) runs about twenty times slower on
// x86-64, which would dominate the psychrometric work of a chart. The canvas
// calls this after each such Qt routine; it does nothing on other machines.
void ClearUpperVectorState();

}  // namespace klimora

// The pixel loops built a second time, for x86-64 processors with AVX2
// (picked at start-up where the processor has it).
#include "engine/render/raster_builds.h"

#if defined(CM_RASTER_HAS_AVX2)
#define CM_RASTER_AVX2_BUILD 1
#include "engine/render/raster_spans.cpp"
#endif

# Shared helpers of the asset bake. Every tool folder includes this file; the
# first include creates `bake_assets`, which the app depends on and which
# collects the per-kind bake targets.
include_guard(GLOBAL)

if(NOT TARGET bake_assets)
  add_custom_target(bake_assets ALL)
endif()

# The bake tools run during the build, so they are always optimised (the
# sanitizers, when on, still apply). glib keeps some type data alive until exit
# on purpose; leak reports from it would fail the bake, so the tools run with
# leak detection off. The tests check our own code for leaks.
set(CM_BAKE_ENV ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

function(cm_bake_tool target)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE -O2)
endfunction()

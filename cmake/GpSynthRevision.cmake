# gp_synth_revision(TARGET REPO): gives TARGET the generated SynthRevision.h (see
# SynthRevision.cmake), remade whenever a synthesiser source changes.
function(gp_synth_revision target repo)
  file(GLOB synth_sources CONFIGURE_DEPENDS "${repo}/src/platform/audio/*.cpp" "${repo}/src/platform/audio/*.h")
  list(FILTER synth_sources EXCLUDE REGEX ".*/(AudioManager|SoundRenderQueue)\\.(h|cpp)$")
  set(dir "${CMAKE_BINARY_DIR}/generated")
  set(header "${dir}/platform/audio/SynthRevision.h")
  add_custom_command(
    OUTPUT "${header}"
    COMMAND ${CMAKE_COMMAND} "-DOUT=${header}" "-DSOURCES=${synth_sources}" -P "${repo}/cmake/SynthRevision.cmake"
    DEPENDS ${synth_sources} "${repo}/cmake/SynthRevision.cmake"
    COMMENT "Stamping the synthesiser's revision"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}")
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()

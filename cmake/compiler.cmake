# kroqw_compile(TARGET...): the settings of everything that the project builds, set on each target so that nothing
# reaches a project that includes this one. An option that changes what the code does belongs here too, as a
# definition, so that the library and the tests that include its headers see the same code.
function(kroqw_compile)
  foreach(target IN LISTS ARGN)
    target_compile_features(${target} PRIVATE cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wshadow -Wno-missing-field-initializers $<$<BOOL:${KROQW_WERROR}>:-Werror>
      # SSE3 and nothing later, whatever the compiler's default. Floating-point operations stay as they are written.
      -march=x86-64 -msse3 -mno-ssse3 -fno-fast-math -ffp-contract=off -fno-math-errno)
    target_compile_definitions(${target} PRIVATE $<$<BOOL:${KROQW_SCALAR_STEPS}>:KROQW_SCALAR_STEPS>)
    if(KROQW_SANITIZE)
      target_compile_options(${target} PRIVATE
        -fsanitize=${KROQW_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
      target_link_options(${target} PRIVATE -fsanitize=${KROQW_SANITIZE})
    endif()
  endforeach()
endfunction()

# Compiler settings for everything that the project builds.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers $<$<BOOL:${KROQW_WERROR}>:-Werror>)

# SSE3 and nothing later, whatever the compiler's default. Floating-point operations stay as they are written.
add_compile_options(-march=x86-64 -msse3 -mno-ssse3 -fno-fast-math -ffp-contract=off -fno-math-errno)

if(KROQW_SANITIZE)
  add_compile_options(-fsanitize=${KROQW_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KROQW_SANITIZE})
endif()

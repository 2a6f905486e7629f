# The library: every source file of the frame and the families.
set(KROQW_FOLDERS frame encode decode resample models transforms dither demosaic)
list(TRANSFORM KROQW_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})

# The gamma tables are too large for the compiler to evaluate, so a program writes them.
add_executable(write_gamma_tables tools/write_gamma_tables.cpp)
kroqw_compile(write_gamma_tables)
add_custom_command(OUTPUT gamma_tables.cpp COMMAND write_gamma_tables gamma_tables.cpp DEPENDS write_gamma_tables)
list(APPEND sources ${PROJECT_BINARY_DIR}/gamma_tables.cpp)

# The objects are a target of their own so that tests can reach what the shared library hides.
add_library(kroqw_objects OBJECT ${sources})
kroqw_compile(kroqw_objects)
target_include_directories(kroqw_objects PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
set_target_properties(kroqw_objects PROPERTIES
  POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_compile_options(kroqw_objects PRIVATE
  -fno-exceptions -fno-rtti
  -frounding-math      # operations run in the caller's rounding mode
  -fno-tree-vectorize  # scalar loops only finish rows
)
if(KROQW_SANITIZE)
  target_compile_definitions(kroqw_objects PRIVATE KROQW_SANITIZED)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # These families hold more vectors than there are registers, and gain 5 to 9% from the order that spills least.
  # The others measured no gain.
  set(crowded ${sources})
  list(FILTER crowded INCLUDE REGEX "/(encode|demosaic)/[^/]+$")
  set_property(SOURCE ${crowded} PROPERTY COMPILE_OPTIONS -fschedule-insns -fsched-pressure)
endif()

math(EXPR build "0x100000000 + ${KROQW_BUILD_NUMBER}" OUTPUT_FORMAT HEXADECIMAL)
string(REGEX REPLACE "^0x1" "0x" build ${build})  # eight digits
set_property(SOURCE frame/version.cpp PROPERTY COMPILE_DEFINITIONS
  KROQW_MAJOR=${PROJECT_VERSION_MAJOR} KROQW_MINOR=${PROJECT_VERSION_MINOR} KROQW_PATCH=${PROJECT_VERSION_PATCH}
  KROQW_BUILD=${build})

add_library(kroqw SHARED $<TARGET_OBJECTS:kroqw_objects>)
add_library(kroqw::kroqw ALIAS kroqw)
kroqw_compile(kroqw)
target_include_directories(kroqw INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
set_target_properties(kroqw PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
target_link_options(kroqw PRIVATE
  LINKER:--as-needed  # drops the C++ runtime, of which nothing is used
  LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map)

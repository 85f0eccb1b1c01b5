# Helpers that every folder's CMakeLists uses.
#
# Our libraries are OBJECT libraries so that the static registrations inside them (component classes,
# enums, content loaders) always reach the executable: a static archive would let the linker drop a
# translation unit nobody names. game_link() adds the objects of a library and of everything it depends
# on, so each executable lists only what it uses directly.

function(game_warnings target)
    # GCC 12 at -O3 reports standard-library copies and sorts inside inlined std::string and std::sort as
    # overlapping, overflowing or out of bounds (known false positives of -Wrestrict, -Wstringop-overflow
    # and -Warray-bounds); those three are switched off so optimised builds stay warning-free.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds>)
endfunction()

# game_library(NAME <name> DIR <dir> [EXTRA_DIRS <dirs>] [DEPS <our libs>] [LIBS <external targets>])
# Compiles every .cpp under DIR and EXTRA_DIRS (recursively).
function(game_library)
    cmake_parse_arguments(GL "" "NAME;DIR" "EXTRA_DIRS;DEPS;LIBS" ${ARGN})
    set(globs "${GL_DIR}/*.cpp")
    foreach(d IN LISTS GL_EXTRA_DIRS)
        list(APPEND globs "${d}/*.cpp")
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
    if(NOT sources)
        # A module that has only headers so far still gets a target others can depend on.
        set(empty "${CMAKE_CURRENT_BINARY_DIR}/${GL_NAME}_empty.cpp")
        file(WRITE "${empty}" "")
        set(sources "${empty}")
    endif()
    add_library(${GL_NAME} OBJECT ${sources})
    target_include_directories(${GL_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${GL_NAME} PUBLIC ${GL_DEPS} ${GL_LIBS})
    set_target_properties(${GL_NAME} PROPERTIES GAME_DEPS "${GL_DEPS}")
    game_warnings(${GL_NAME})
    set_property(GLOBAL APPEND PROPERTY GAME_LIBRARIES ${GL_NAME})
endfunction()

# game_area_libraries(<subsystem> <area>...): one library game_<subsystem>_<area> per area folder.
# The game's subsystems call each other both ways (a weapon fires for the player and for an NPC, the
# wand grabs NPCs that report to the sandbox registry), and CMake allows no cycles between OBJECT
# libraries, so an area library depends only on game_core and the engine; an executable or test lists
# every area it uses.
function(game_area_libraries subsystem)
    foreach(area IN LISTS ARGN)
        game_library(NAME game_${subsystem}_${area} DIR ${CMAKE_CURRENT_SOURCE_DIR}/${area}
            DEPS game_core engine_physics engine_nav engine_anim engine_sdk engine_vehicle)
    endforeach()
endfunction()

function(_game_closure out)
    set(seen "")
    set(todo ${ARGN})
    while(todo)
        list(POP_FRONT todo lib)
        if(NOT lib IN_LIST seen)
            list(APPEND seen ${lib})
            get_target_property(deps ${lib} GAME_DEPS)
            if(deps)
                list(APPEND todo ${deps})
            endif()
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# game_link(<executable> <our libs>...): links the libraries' objects and usage requirements.
function(game_link target)
    get_target_property(linked ${target} GAME_LINKED)
    if(GAME_SANITIZE AND NOT linked)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    endif()
    set_target_properties(${target} PROPERTIES GAME_LINKED ON)
    _game_closure(all ${ARGN})
    foreach(lib IN LISTS all)
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
        target_link_libraries(${target} PRIVATE ${lib})
    endforeach()
endfunction()

# game_test(NAME <name> DIR <dir> DEPS <our libs>...): one GoogleTest executable from DIR's .cpp files.
function(game_test)
    cmake_parse_arguments(GT "" "NAME;DIR" "DEPS;LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${GT_DIR}/*.cpp")
    add_executable(${GT_NAME} ${sources})
    game_link(${GT_NAME} ${GT_DEPS})
    target_link_libraries(${GT_NAME} PRIVATE GTest::gtest GTest::gmock ${GT_LIBS} game_test_main)
    game_warnings(${GT_NAME})
    gtest_discover_tests(${GT_NAME} DISCOVERY_TIMEOUT 30
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        PROPERTIES ENVIRONMENT "GAME_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content;GAME_TEST_CONTENT_DIR=${PROJECT_SOURCE_DIR}/tests/content")
endfunction()

# game_bench(NAME <name> SOURCES <files> DEPS <our libs>...): a Google Benchmark executable.
function(game_bench)
    cmake_parse_arguments(GB "" "NAME" "SOURCES;DEPS;LIBS" ${ARGN})
    add_executable(${GB_NAME} ${GB_SOURCES})
    game_link(${GB_NAME} ${GB_DEPS})
    target_link_libraries(${GB_NAME} PRIVATE benchmark::benchmark ${GB_LIBS})
    game_warnings(${GB_NAME})
endfunction()

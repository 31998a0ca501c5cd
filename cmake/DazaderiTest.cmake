# One test executable per area: dz_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [PREFIX p.])
# PREFIX goes in front of every discovered test name, so `ctest -R p` selects the area.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  # Debian's GoogleTest libraries are Linux ones; for Windows it is built from Debian's source.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(dz_add_test name)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator every start costs a second or so: one test per program, whose
    # output names each case that failed.
    add_test(NAME ${T_PREFIX}${name} COMMAND ${name})
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${T_PREFIX}"
    TEST_LIST ${name}_TESTS)
  # The environment is set by a script of our own that CTest reads after the discovered tests:
  # gtest_discover_tests cuts a list value of PROPERTIES apart at its semicolons, so a second
  # variable passed there would be lost.
  set(_env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${_env_script}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT\n"
    "    \"QT_QPA_PLATFORM=offscreen;DAZADERI_BIN=${CMAKE_BINARY_DIR}/bin\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_env_script})
endfunction()

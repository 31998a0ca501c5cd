# One test executable per area: dz_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [PREFIX p.])
# PREFIX goes in front of every discovered test name, so `ctest -R p` selects the area.
find_package(GTest REQUIRED)
include(GoogleTest)

function(dz_add_test name)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${T_PREFIX}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DAZADERI_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()

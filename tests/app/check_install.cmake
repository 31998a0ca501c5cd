# Installs the build into a fresh prefix and checks that the program, the simulator, the
# desktop entry and the icon land where desktops look for them.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/dazaderi bin/dazaderi-sim share/applications/dazaderi.desktop
        share/icons/hicolor/scalable/apps/dazaderi.svg
        share/icons/hicolor/64x64/apps/dazaderi.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
foreach(program dazaderi dazaderi-sim)
  execute_process(COMMAND test -x "${PREFIX}/bin/${program}" RESULT_VARIABLE executable)
  if(NOT executable EQUAL 0)
    message(FATAL_ERROR "not executable: bin/${program}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/dazaderi.desktop" entry)
foreach(line "Exec=dazaderi" "Icon=dazaderi" "Type=Application")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")

# The Windows program: icon and version resource, the Qt and compiler runtime DLLs beside the
# executable (Qt is LGPL: shipped as DLLs that users can replace), and the NSIS installer.

# One copy of the C++ runtime for the program and the Qt DLLs: the program links it as a DLL
# too, rather than statically as the console programs of the build do.
string(REPLACE "-static" "" CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS}")

find_program(DAZADERI_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(DAZADERI_IM_CONVERT convert REQUIRED)
set(_ico ${CMAKE_CURRENT_BINARY_DIR}/dazaderi.ico)
set(_svg ${CMAKE_CURRENT_SOURCE_DIR}/resources/dazaderi.svg)
set(_pngs)
set(_png_commands)
foreach(_size 256 64 48 32 24 16)
  set(_png ${CMAKE_CURRENT_BINARY_DIR}/icon-${_size}.png)
  list(APPEND _pngs ${_png})
  list(APPEND _png_commands COMMAND ${DAZADERI_RSVG_CONVERT} -w ${_size} -h ${_size} ${_svg} -o ${_png})
endforeach()
add_custom_command(OUTPUT ${_ico}
  ${_png_commands}
  COMMAND ${DAZADERI_IM_CONVERT} ${_pngs} ${_ico}
  DEPENDS ${_svg}
  COMMENT "Icon for Windows from dazaderi.svg")

set(DAZADERI_ICO ${_ico})
configure_file(windows/icon.rc.in ${CMAKE_CURRENT_BINARY_DIR}/icon.rc @ONLY)
configure_file(windows/dazaderi.rc.in ${CMAKE_CURRENT_BINARY_DIR}/dazaderi.rc @ONLY)
target_sources(dazaderi PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/dazaderi.rc ${CMAKE_CURRENT_BINARY_DIR}/icon.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/icon.rc PROPERTIES OBJECT_DEPENDS ${_ico})
set_target_properties(dazaderi PROPERTIES WIN32_EXECUTABLE ON)

# What goes beside dazaderi.exe, by folder: the Qt libraries, the platform plugin and the native
# style, and the compiler's runtime that both link.
set(_dlls $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
# Qt Charts, where the Qt has it, for the Trend view. Unlike Qt's base it is not under the LGPL:
# its only free licence is the GPL version 3, which the notice and the installer say.
set(DAZADERI_QT_CHARTS_NOTICE "")
set(DAZADERI_QT_LICENCE_SUMMARY "the Qt toolkit under the GNU LGPL version 3")
if(TARGET Qt6::Charts)
  list(APPEND _dlls $<TARGET_FILE:Qt6::Charts>)
  set(DAZADERI_QT_CHARTS_NOTICE "\
Qt6Charts.dll, which draws the Trend view, is Qt Charts ${Qt6_VERSION}, Copyright (C) The Qt
Company Ltd. and other contributors, used under the terms of the GNU General Public License
version 3 (GPL-3.0), whose text follows; Qt Charts is not offered under the LGPL. It was built,
with no changes of ours, from Debian's source package qt6-charts of the same Qt version.

")
  set(DAZADERI_QT_LICENCE_SUMMARY
      "the Qt toolkit under the GNU LGPL version 3 and Qt Charts under the GNU GPL version 3")
endif()
foreach(_runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_runtime}
                  OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
    message(FATAL_ERROR "The compiler does not know where ${_runtime} is")
  endif()
  list(APPEND _dlls ${_path})
endforeach()
set(_platform_plugin $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
set(_style_plugin $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)

# Qt's licence beside the program: who made the DLLs, under which terms, how to replace them.
set(_qt_notice ${CMAKE_CURRENT_BINARY_DIR}/Qt-LICENSE.txt)
set(DAZADERI_QT_VERSION ${Qt6_VERSION})
# Which source the Qt was built from, as scripts/windows-qt records it.
set(DAZADERI_QT_SOURCE "" CACHE STRING "The source package the Qt DLLs were built from")
if(NOT DAZADERI_QT_SOURCE)
  set(DAZADERI_QT_SOURCE "Qt ${Qt6_VERSION}")
endif()
configure_file(windows/qt-notice.txt.in ${CMAKE_CURRENT_BINARY_DIR}/qt-notice.txt @ONLY)
file(READ ${CMAKE_CURRENT_BINARY_DIR}/qt-notice.txt _notice)
file(READ /usr/share/common-licenses/LGPL-3 _lgpl)
file(READ /usr/share/common-licenses/GPL-3 _gpl)
file(WRITE ${_qt_notice} "${_notice}\n${_lgpl}\n\n${_gpl}")

add_custom_command(TARGET dazaderi POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_dlls} $<TARGET_FILE_DIR:dazaderi>
  COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:dazaderi>/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_platform_plugin} $<TARGET_FILE_DIR:dazaderi>/platforms
  COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:dazaderi>/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_style_plugin} $<TARGET_FILE_DIR:dazaderi>/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_qt_notice} $<TARGET_FILE_DIR:dazaderi>
  COMMENT "Qt and runtime DLLs beside dazaderi.exe")

# Installed flat, as Windows programs are: everything in the program's own folder.
install(TARGETS dazaderi RUNTIME DESTINATION .)
install(FILES ${_dlls} ${_qt_notice} DESTINATION .)
install(FILES ${_platform_plugin} DESTINATION platforms)
install(FILES ${_style_plugin} DESTINATION styles)

# The installer, made by Debian's NSIS from what `cmake --install` puts into a staging folder.
find_program(DAZADERI_MAKENSIS makensis)
if(DAZADERI_MAKENSIS)
  set(DAZADERI_INSTALLER ${CMAKE_BINARY_DIR}/DAzaderi-${DAZADERI_PRODUCT_VERSION}-setup.exe)
  set(DAZADERI_STAGE ${CMAKE_BINARY_DIR}/installer-stage)
  configure_file(windows/installer.nsi.in ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi @ONLY)
  add_custom_target(installer
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${DAZADERI_STAGE}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${DAZADERI_STAGE}
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${DAZADERI_STAGE} -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/nsis_file_lists.cmake
    COMMAND ${DAZADERI_MAKENSIS} -V2 ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi
    DEPENDS dazaderi dazaderi-cli ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi
    BYPRODUCTS ${DAZADERI_INSTALLER}
    COMMENT "Installer ${DAZADERI_INSTALLER}"
    VERBATIM)
endif()

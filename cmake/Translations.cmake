# The window's translations: translations/dazaderi_<lang>.ts, made into .qm files by Qt's
# lrelease and compiled into the program as resources under :/i18n. `cmake --build . --target
# translations-update` brings the .ts files up to date with the sources (Qt's lupdate); the test
# translations.complete fails while any text is untranslated or left over.
set(DAZADERI_LANGUAGES de es fr it pt_BR zh_CN CACHE INTERNAL "The languages the window is translated into")
# The layers below app/ and service/ keep the window's texts in English and mark them with a
# macro of their own (numbers/translation_mark.h), which lupdate is told to read as Qt's.
set(DAZADERI_TRANSLATION_SOURCES ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/service
    ${PROJECT_SOURCE_DIR}/model ${PROJECT_SOURCE_DIR}/records ${PROJECT_SOURCE_DIR}/session
    ${PROJECT_SOURCE_DIR}/sensor ${PROJECT_SOURCE_DIR}/modbus
    CACHE INTERNAL "The folders whose texts the window shows")
set(DAZADERI_LUPDATE_OPTIONS -I ${PROJECT_SOURCE_DIR} -locations none -tr-function-alias
    QT_TRANSLATE_NOOP+=DZ_TRANSLATE_NOOP)

# The tools run on the build machine, also for a Windows build: next to the host's qmake.
set(_qt_bin_hint "")
if(TARGET Qt6::qmake)
  get_target_property(_qt_bin_hint Qt6::qmake IMPORTED_LOCATION)
  if(_qt_bin_hint)
    get_filename_component(_qt_bin_hint ${_qt_bin_hint} DIRECTORY)
  endif()
endif()
find_program(DAZADERI_LRELEASE NAMES lrelease lrelease-qt6
             HINTS ${_qt_bin_hint} /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(DAZADERI_LUPDATE NAMES lupdate lupdate-qt6
             HINTS ${_qt_bin_hint} /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)

function(dazaderi_add_translations target)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  file(MAKE_DIRECTORY ${_dir})
  set(_qrc_files "")
  set(_qms "")
  set(_tss "")
  foreach(_lang ${DAZADERI_LANGUAGES})
    set(_ts ${PROJECT_SOURCE_DIR}/translations/dazaderi_${_lang}.ts)
    set(_qm ${_dir}/dazaderi_${_lang}.qm)
    add_custom_command(OUTPUT ${_qm}
      COMMAND ${DAZADERI_LRELEASE} -silent ${_ts} -qm ${_qm}
      DEPENDS ${_ts} VERBATIM)
    list(APPEND _qms ${_qm})
    list(APPEND _tss ${_ts})
    string(APPEND _qrc_files "    <file>dazaderi_${_lang}.qm</file>\n")
  endforeach()
  set(_qrc ${_dir}/dazaderi_translations.qrc)
  file(CONFIGURE OUTPUT ${_qrc} CONTENT
       "<RCC>\n  <qresource prefix=\"/i18n\">\n${_qrc_files}  </qresource>\n</RCC>\n")
  set(_cpp ${_dir}/qrc_dazaderi_translations.cpp)
  add_custom_command(OUTPUT ${_cpp}
    COMMAND Qt6::rcc --name dazaderi_translations -o ${_cpp} ${_qrc}
    DEPENDS ${_qrc} ${_qms} VERBATIM)
  target_sources(${target} PRIVATE ${_cpp})
  set_source_files_properties(${_cpp} PROPERTIES SKIP_AUTOGEN ON)

  add_custom_target(translations-update
    COMMAND ${DAZADERI_LUPDATE} ${DAZADERI_LUPDATE_OPTIONS} -no-obsolete
            ${DAZADERI_TRANSLATION_SOURCES} -ts ${_tss}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
endfunction()

function(dazaderi_add_translation_test)
  add_test(NAME translations.complete COMMAND ${CMAKE_COMMAND}
    -DLUPDATE=${DAZADERI_LUPDATE} -DSOURCE=${PROJECT_SOURCE_DIR}
    "-DSOURCES=${DAZADERI_TRANSLATION_SOURCES}"
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations-check "-DLANGUAGES=${DAZADERI_LANGUAGES}"
    -P ${PROJECT_SOURCE_DIR}/translations/check_complete.cmake)
endfunction()

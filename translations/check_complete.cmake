# The shipped translations are complete: lupdate, run over the sources into a copy of each .ts,
# finds no new text, and the copy has no unfinished, vanished or obsolete entry. Run by ctest
# as translations.complete with -DLUPDATE= -DSOURCE= -DSOURCES=dir;dir -DWORK=
# -DLANGUAGES=a;b;c.
if(NOT LANGUAGES OR NOT SOURCES OR NOT EXISTS "${LUPDATE}")
  message(FATAL_ERROR "No languages, no sources or no lupdate given")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(_failed "")
foreach(_lang ${LANGUAGES})
  set(_ts ${WORK}/dazaderi_${_lang}.ts)
  file(COPY_FILE ${SOURCE}/translations/dazaderi_${_lang}.ts ${_ts})
  execute_process(
    COMMAND ${LUPDATE} -I ${SOURCE} -locations none -tr-function-alias QT_TRANSLATE_NOOP+=DZ_TRANSLATE_NOOP
            ${SOURCES} -ts ${_ts}
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _result EQUAL 0)
    string(APPEND _failed "${_lang}: lupdate failed: ${_err}\n")
    continue()
  endif()
  file(READ ${_ts} _text)
  set(_complete TRUE)
  foreach(_kind unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${_kind}\"" _hits "${_text}")
    list(LENGTH _hits _count)
    if(_count GREATER 0)
      # Name the texts: what a translator has to look at.
      string(REGEX MATCHALL "<source>[^<]*</source>[ \n\t]*<translation type=\"${_kind}\""
             _which "${_text}")
      string(REGEX REPLACE "[ \n\t]*<translation type=\"${_kind}\"" "" _which "${_which}")
      string(REPLACE ";" " " _which "${_which}")
      string(APPEND _failed "${_lang}: ${_count} ${_kind}: ${_which}\n")
      set(_complete FALSE)
    endif()
  endforeach()
  if(_complete)
    message(STATUS "${_lang}: complete")
  endif()
endforeach()
if(_failed)
  message(FATAL_ERROR "Incomplete translations (cmake --build <dir> --target translations-update, "
                      "then translate in Qt Linguist):\n${_failed}")
endif()

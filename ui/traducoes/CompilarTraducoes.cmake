# Run by the build (cmake -P) whenever a source of the windows or a .ts
# changes: brings a copy of the .ts up to the texts of the code (lupdate),
# stops the build when any text of the windows lacks a finished
# translation, and compiles the copy with lrelease.  The .ts in the tree is
# the translators' file and is not touched (atualizar_ts.sh updates it).
#
# In: LUPDATE LRELEASE  RAIZ (the project, where "ui/..." includes start)
# FONTES (a file listing the sources)  TS (the .ts)
# COPIA (where the updated copy goes)  QM (the compiled catalogue).
foreach(v LUPDATE LRELEASE RAIZ FONTES TS COPIA QM)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "CompilarTraducoes.cmake: ${v} not given")
  endif()
endforeach()

file(COPY_FILE ${TS} ${COPIA})
execute_process(
  COMMAND ${LUPDATE} -silent -I ${RAIZ} -no-obsolete -locations none -source-language pt_BR @${FONTES} -ts ${COPIA}
  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "${TS}: lupdate failed: ${o}${e}")
endif()

# A message lupdate has just brought in, or one a translator left open, is
# marked unfinished (an empty translation is as good as none: Qt would show
# the Portuguese); its source text is named so that it can be found.
file(READ ${COPIA} ts)
string(REGEX MATCHALL "type=\"unfinished\"|<translation></translation>|<translation/>" abertas "${ts}")
list(LENGTH abertas n)
if(n GREATER 0)
  # Each open message's source, for the message below.
  # (A ";" would split CMake's list.)
  string(REPLACE ";" "," ts "${ts}")
  string(REGEX MATCHALL "<source>[^<]*</source>[^/]*<translation( type=\"unfinished\"|/>|></translation>)" fontes "${ts}")
  set(textos "")
  foreach(m IN LISTS fontes)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" s "${m}")
    string(APPEND textos "\n  \"${s}\"")
  endforeach()
  message(FATAL_ERROR "${TS}: ${n} text(s) of the windows without a finished translation "
                      "(ui/traducoes/atualizar_ts.sh brings new texts into the file):${textos}")
endif()

execute_process(COMMAND ${LRELEASE} -silent ${COPIA} -qm ${QM} RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT r EQUAL 0 OR NOT EXISTS ${QM})
  message(FATAL_ERROR "${TS}: lrelease failed: ${o}${e}")
endif()

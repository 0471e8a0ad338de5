# The build's check of the windows' catalogues (ui/traducoes/
# CompilarTraducoes.cmake) on a small source with two texts: a complete
# catalogue compiles; one that lacks a text, or leaves one open or empty,
# stops the build and names the text.
#
# In: LUPDATE LRELEASE  SCRIPT (CompilarTraducoes.cmake)  DADOS (this folder)
# SAIDA (a scratch folder).
file(REMOVE_RECURSE ${SAIDA})
file(MAKE_DIRECTORY ${SAIDA})
file(WRITE ${SAIDA}/fontes.txt "${DADOS}/fonte.cpp\n")

function(compilar ts resultado saida)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DLRELEASE=${LRELEASE} -DRAIZ=${DADOS} -DFONTES=${SAIDA}/fontes.txt
            -DTS=${DADOS}/${ts}.ts -DCOPIA=${SAIDA}/${ts}.ts -DQM=${SAIDA}/${ts}.qm -P ${SCRIPT}
    RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${resultado} ${r} PARENT_SCOPE)
  # CMake folds long messages over several lines.
  string(REGEX REPLACE "[ \n]+" " " t "${o}${e}")
  set(${saida} "${t}" PARENT_SCOPE)
endfunction()

set(falhas "")
compilar(completo r o)
if(NOT r EQUAL 0 OR NOT EXISTS ${SAIDA}/completo.qm)
  string(APPEND falhas "a complete catalogue was refused: ${o}\n")
endif()
foreach(ts sem_texto aberto vazio com_comentario)
  compilar(${ts} r o)
  if(r EQUAL 0)
    string(APPEND falhas "${ts}.ts: accepted, though \"Fechar\" has no finished translation\n")
  elseif(NOT o MATCHES "1 text\\(s\\) of the windows without a finished translation")
    string(APPEND falhas "${ts}.ts: refused, but not for the open text: ${o}\n")
  elseif(NOT ts STREQUAL "com_comentario" AND NOT o MATCHES "\"Fechar\"")
    string(APPEND falhas "${ts}.ts: the open text is not named: ${o}\n")
  endif()
  if(EXISTS ${SAIDA}/${ts}.qm)
    string(APPEND falhas "${ts}.ts: compiled all the same\n")
  endif()
endforeach()
if(falhas)
  message(FATAL_ERROR "${falhas}")
endif()

# The build's checks of the catalogue, on small sources: a complete .po
# compiles; one that lacks a text (a window's text with its disambiguation
# included), leaves one untranslated or fuzzy, stops the build and names
# the text; and a window's text a user reads but nobody marked stops it too.
#
# In: XGETTEXT MSGFMT MSGCMP MSGMERGE MSGATTRIB  SCRIPT (GerarCatalogo.cmake)
# SOLTOS (textos_soltos.py)  PYTHON  DADOS (this folder)  SAIDA (a scratch folder).
file(REMOVE_RECURSE ${SAIDA})
file(MAKE_DIRECTORY ${SAIDA})
file(WRITE ${SAIDA}/abaixo.txt "${DADOS}/abaixo.cpp\n")
file(WRITE ${SAIDA}/janelas.txt "${DADOS}/janela.cpp\n")

function(gerar pasta resultado saida)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${XGETTEXT} -DMSGFMT=${MSGFMT} -DMSGCMP=${MSGCMP} -DMSGMERGE=${MSGMERGE}
            -DMSGATTRIB=${MSGATTRIB} -DFONTES=${SAIDA}/abaixo.txt -DFONTES_DAS_JANELAS=${SAIDA}/janelas.txt
            -DPO=${DADOS}/${pasta} -DIDIOMAS=en -DSAIDA=${SAIDA}/${pasta}.cpp -DPOT=${SAIDA}/${pasta}.pot -P ${SCRIPT}
    RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${resultado} ${r} PARENT_SCOPE)
  # CMake folds long messages over several lines.
  string(REGEX REPLACE "[ \n]+" " " t "${o}${e}")
  set(${saida} "${t}" PARENT_SCOPE)
endfunction()

set(falhas "")
gerar(completo r o)
if(NOT r EQUAL 0 OR NOT EXISTS ${SAIDA}/completo.cpp)
  string(APPEND falhas "a complete catalogue was refused: ${o}\n")
endif()
foreach(caso "sem_texto|missing from the catalogue|msgid \"Fechar\""
             "aberto|without a finished translation|msgid \"Fechar\""
             "difuso|without a finished translation|msgid \"Fechar\""
             "sem_contexto|missing from the catalogue|msgctxt \"janela\" msgid \"Classe\"")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 pasta)
  list(GET caso 1 motivo)
  list(GET caso 2 texto)
  gerar(${pasta} r o)
  if(r EQUAL 0)
    string(APPEND falhas "${pasta}: accepted\n")
  elseif(NOT o MATCHES "${motivo}")
    string(APPEND falhas "${pasta}: refused, but not because a text ${motivo}: ${o}\n")
  else()
    string(FIND "${o}" "${texto}" onde)
    if(onde EQUAL -1)
      string(APPEND falhas "${pasta}: the text is not named (${texto}): ${o}\n")
    endif()
  endif()
  if(EXISTS ${SAIDA}/${pasta}.cpp)
    string(APPEND falhas "${pasta}: compiled all the same\n")
  endif()
endforeach()

function(soltos dados resultado saida)
  execute_process(COMMAND ${PYTHON} ${SOLTOS} ${DADOS} ${DADOS}/${dados} ${SAIDA}/soltos.ok ${ARGN}
                  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${resultado} ${r} PARENT_SCOPE)
  set(${saida} "${o}${e}" PARENT_SCOPE)
endfunction()
soltos(dados.txt r o ${DADOS}/janela.cpp)
if(NOT r EQUAL 0)
  string(APPEND falhas "marked texts and named data were refused: ${o}\n")
endif()
soltos(dados.txt r o ${DADOS}/janela.cpp ${DADOS}/janela_solta.cpp)
if(r EQUAL 0 OR NOT o MATCHES "janela_solta.cpp:2: \"O arquivo não existe\"" OR o MATCHES "\"Abrir\"")
  string(APPEND falhas "an unmarked text was not named alone: ${o}\n")
endif()
soltos(dados_arquivo.txt r o ${DADOS}/janela.cpp ${DADOS}/janela_solta.cpp)
if(NOT r EQUAL 0)
  string(APPEND falhas "a file named as all data was checked all the same: ${o}\n")
endif()
# An entry no source has any more is named, without stopping the build (a
# text marked on another branch must not break the merge).
soltos(dados_velhos.txt r o ${DADOS}/janela.cpp)
if(NOT r EQUAL 0 OR NOT o MATCHES "Liberation Mono")
  string(APPEND falhas "an entry of the data list no source has was not named, or stopped the build: ${o}\n")
endif()
if(falhas)
  message(FATAL_ERROR "${falhas}")
endif()

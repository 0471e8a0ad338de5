# The C++ sources of some folders of the project (subfolders too), sorted,
# for the build steps that read their texts: the message catalogue
# (idiomas/), and the check that the windows' texts are marked.  Sets VARIAVEL to the list,
# for the step's DEPENDS, and writes it one a line to ARQUIVO, which the
# step reads (a list on the command line would outgrow it).
# Files named after ARQUIVOS join the list as they are.
function(quiral_listar_fontes VARIAVEL ARQUIVO)
  cmake_parse_arguments(PARSE_ARGV 2 LISTA "" "" "ARQUIVOS")
  set(fontes ${LISTA_ARQUIVOS})
  foreach(pasta IN LISTS LISTA_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE f CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pasta}/*.cpp ${PROJECT_SOURCE_DIR}/${pasta}/*.h)
    list(APPEND fontes ${f})
  endforeach()
  list(SORT fontes)
  string(REPLACE ";" "\n" lista "${fontes}")
  file(GENERATE OUTPUT ${ARQUIVO} CONTENT "${lista}\n")
  set(${VARIAVEL} ${fontes} PARENT_SCOPE)
endfunction()

# Fails when PROGRAMA is linked with one of the libraries in PROIBIDAS
# (a list): each is loaded and relocated at every start, before the first
# key, and quiral-cli is started once per command by scripts.
#   cmake -DPROGRAMA=... "-DPROIBIDAS=libasound;..." -P BibliotecasDoArranque.cmake
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -d ${PROGRAMA} OUTPUT_VARIABLE dinamica RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "readelf não leu ${PROGRAMA}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" necessarias "${dinamica}")
if(NOT necessarias)
  message(FATAL_ERROR "nenhuma biblioteca na seção dinâmica de ${PROGRAMA}: a leitura está errada")
endif()
foreach(proibida IN LISTS PROIBIDAS)
  foreach(n IN LISTS necessarias)
    if(n MATCHES "\\[${proibida}\\.so")
      message(FATAL_ERROR "${PROGRAMA} carrega ${proibida} ao começar: ${n}")
    endif()
  endforeach()
endforeach()

# Writes the shell completion of quiral-cli (SAIDA) from its model (MODELO),
# with @QUIRAL_NOMES_DE_CONJUNTOS@ replaced by what LISTAR prints, quoted for
# the shell:
#   cmake -DLISTAR=<program> -DMODELO=<file> -DSAIDA=<file> -P Completar.cmake
execute_process(COMMAND ${LISTAR} OUTPUT_VARIABLE nomes RESULT_VARIABLE erro)
if(erro)
  message(FATAL_ERROR "${LISTAR} falhou: ${erro}")
endif()
string(STRIP "${nomes}" nomes)
string(REPLACE "'" "'\\''" nomes "${nomes}")
set(QUIRAL_NOMES_DE_CONJUNTOS "'${nomes}'")
configure_file(${MODELO} ${SAIDA} @ONLY)

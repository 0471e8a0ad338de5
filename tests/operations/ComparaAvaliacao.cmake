# Runs the table writer and compares what it writes with the table kept in
# the sources: they differ when the normal or prime form changed since the
# table was last written.
execute_process(COMMAND "${GERADOR}" "${SAIDA}" RESULT_VARIABLE erro)
if(erro)
  message(FATAL_ERROR "${GERADOR} falhou (${erro})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SAIDA}" "${MANTIDA}" RESULT_VARIABLE diferente)
if(diferente)
  message(FATAL_ERROR "${MANTIDA} não corresponde ao núcleo: grave-a de novo com\n"
                      "  quiral-gerar-avaliacao ${MANTIDA}")
endif()

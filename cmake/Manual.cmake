# Manual pages made by help2man from the programs' own --help and --version,
# so that a page cannot say anything the program does not; the .h2m file
# beside each program adds what --help has no room for (files, environment,
# exit status, examples).
#
# help2man names the sections in Portuguese only under a pt_BR locale.  Few
# build machines have one generated, so a private copy is compiled into the
# build tree and reached through LOCPATH.
find_program(QUIRAL_HELP2MAN help2man)
find_program(QUIRAL_LOCALEDEF localedef)
find_program(QUIRAL_GZIP gzip)

if(CMAKE_CROSSCOMPILING)
  set(QUIRAL_MANUAL OFF)  # the programs cannot run here to give their --help
elseif(QUIRAL_HELP2MAN AND QUIRAL_LOCALEDEF AND QUIRAL_GZIP AND EXISTS /usr/share/i18n/locales/pt_BR)
  set(QUIRAL_MANUAL ON)
  set(QUIRAL_LOCPATH ${PROJECT_BINARY_DIR}/locale)
  # localedef exits 1 when it only warned; the locale is there all the same.
  add_custom_command(OUTPUT ${QUIRAL_LOCPATH}/pt_BR.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRAL_LOCPATH}
    COMMAND sh -c "'${QUIRAL_LOCALEDEF}' -i pt_BR -f UTF-8 '${QUIRAL_LOCPATH}/pt_BR.UTF-8' || test -f '${QUIRAL_LOCPATH}/pt_BR.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES'"
    COMMENT "Locale pt_BR.UTF-8 para o help2man"
    VERBATIM)
  add_custom_target(quiral_locale_manual DEPENDS ${QUIRAL_LOCPATH}/pt_BR.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES)
  # The page's date is the release's, not the day of the build.
  execute_process(COMMAND date -u -d "${QUIRAL_DATA_VERSAO}" +%s
    OUTPUT_VARIABLE QUIRAL_EPOCA_VERSAO OUTPUT_STRIP_TRAILING_WHITESPACE)
else()
  set(QUIRAL_MANUAL OFF)
  message(STATUS "help2man, localedef ou a locale pt_BR em falta: sem páginas de manual")
endif()

# quiral_pagina_de_manual(PROGRAMA ARQUIVO.h2m): PROGRAMA.1 and PROGRAMA.1.gz
# in the current build folder; the compressed one is installed.
function(quiral_pagina_de_manual programa h2m)
  if(NOT QUIRAL_MANUAL)
    return()
  endif()
  set(pagina ${CMAKE_CURRENT_BINARY_DIR}/${programa}.1)
  add_custom_command(OUTPUT ${pagina} ${pagina}.gz
    COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${QUIRAL_LOCPATH} SOURCE_DATE_EPOCH=${QUIRAL_EPOCA_VERSAO}
            QT_QPA_PLATFORM=offscreen
            ${QUIRAL_HELP2MAN} --no-info --locale=pt_BR.UTF-8 --section=1
            --include=${CMAKE_CURRENT_SOURCE_DIR}/${h2m} --output=${pagina} $<TARGET_FILE:${programa}>
    COMMAND ${QUIRAL_GZIP} -9nkf ${pagina}
    DEPENDS ${programa} ${CMAKE_CURRENT_SOURCE_DIR}/${h2m} quiral_locale_manual
    COMMENT "Página de manual ${programa}(1)"
    VERBATIM)
  add_custom_target(${programa}_manual ALL DEPENDS ${pagina}.gz)
  install(FILES ${pagina}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# The manual pages, written by hand in roff, one file per program and
# language: pacote/man/en/ (installed in man1, where manual pages are read in
# English), pacote/man/pt_BR/, pacote/man/es/ (in man/<language>/man1, where
# man(1) finds them for a reader in that language).  A new language is a new
# folder there.
#
# They are not made from --help: the help is in the program's own language
# only, and a page has more to say than the help (files, environment, exit
# status, examples with their output).  tests/pacote/paginas_de_manual.sh
# holds every page to the program: each option and key named, each example's
# output the program's own.
file(GLOB QUIRAL_LINGUAS_DO_MANUAL LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/pacote/man
     ${PROJECT_SOURCE_DIR}/pacote/man/*)

# quiral_paginas_de_manual(PROGRAMA): installs PROGRAMA(1) in every language;
# the build folder's man/ gets the same tree, for the tests.
function(quiral_paginas_de_manual programa)
  foreach(lingua IN LISTS QUIRAL_LINGUAS_DO_MANUAL)
    set(pasta ${lingua}/man1)
    if(lingua STREQUAL "en")
      set(pasta man1)
    endif()
    set(pagina ${PROJECT_SOURCE_DIR}/pacote/man/${lingua}/${programa}.1)
    configure_file(${pagina} ${PROJECT_BINARY_DIR}/man/${pasta}/${programa}.1 COPYONLY)
    install(FILES ${pagina} DESTINATION ${CMAKE_INSTALL_MANDIR}/${pasta})
  endforeach()
endfunction()

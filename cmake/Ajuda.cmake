# The help pages, made at build time in every language from one source per
# language: ui/resources/ajuda.modelo.html (Portuguese), ajuda.modelo.en.html
# and ajuda.modelo.es.html.  gerar_ajuda.py fills each example with
# quiral-cli's answer in that language; the pages are ajuda.html
# (Portuguese, the program's own language) and ajuda.LANGUAGE.html.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUIRAL_IDIOMAS_DA_AJUDA pt en es)

# quiral_paginas_de_ajuda(PASTA CLI MODO SAIDAS): the pages in PASTA, their
# paths in the variable SAIDAS.  CLI is the quiral-cli that answers the
# examples: a target, or the path of a native one (the browser build has no
# terminal program of its own).  MODO is "mesa" or "web".
function(quiral_paginas_de_ajuda pasta cli modo saidas)
  set(recursos ${PROJECT_SOURCE_DIR}/ui/resources)
  if(TARGET ${cli})
    set(programa $<TARGET_FILE:${cli}>)
  else()
    set(programa ${cli})
  endif()
  set(opcoes)
  if(modo STREQUAL "web")
    set(opcoes --web)
  endif()
  set(lista)
  foreach(idioma IN LISTS QUIRAL_IDIOMAS_DA_AJUDA)
    if(idioma STREQUAL "pt")
      set(fonte ${recursos}/ajuda.modelo.html)
      set(pagina ${pasta}/ajuda.html)
    else()
      set(fonte ${recursos}/ajuda.modelo.${idioma}.html)
      set(pagina ${pasta}/ajuda.${idioma}.html)
    endif()
    add_custom_command(OUTPUT ${pagina}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${pasta}
      COMMAND Python3::Interpreter ${recursos}/gerar_ajuda.py ${opcoes} ${programa} ${idioma} ${fonte} ${pagina}
      DEPENDS ${fonte} ${recursos}/gerar_ajuda.py ${cli}
      COMMENT "Help page (${idioma}, ${modo})"
      VERBATIM)
    list(APPEND lista ${pagina})
  endforeach()
  set(${saidas} ${lista} PARENT_SCOPE)
endfunction()

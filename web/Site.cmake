# The static site: index.html, one .js (the calculator's glue and the page's
# scripts), one .wasm, the style sheet, the icons, the help, the web app
# manifest and the service worker, in site/.
set(QUIRAL_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the built web site")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(QUIRAL_RSVG rsvg-convert REQUIRED)
# Compresses the site's files at build time (brotli and gzip beside each).
find_program(QUIRAL_NODE NAMES node nodejs REQUIRED)

# The page's scripts, each a part of the page, appended in this order after
# the module's factory as one script.
set(scripts_da_pagina
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/pagina.js
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/armazem.js
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/saida.js
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/classe.js
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/instalar.js)
set(pagina_js ${CMAKE_CURRENT_BINARY_DIR}/pagina-completa.js)
add_custom_command(OUTPUT ${pagina_js}
  COMMAND ${CMAKE_COMMAND} -E cat ${scripts_da_pagina} > ${pagina_js}
  DEPENDS ${scripts_da_pagina}
  VERBATIM)
add_custom_target(quiral_pagina_js DEPENDS ${pagina_js})

add_executable(quiral_web Ponte.cpp)
add_dependencies(quiral_web quiral_pagina_js)
set_target_properties(quiral_web PROPERTIES OUTPUT_NAME quiral SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${QUIRAL_SITE_DIR}
                      LINK_DEPENDS ${pagina_js})
target_link_libraries(quiral_web PRIVATE quiral_sessao quiral_partitura quiral_exercicios quiral_versao)
# One module for the page and for the tests under Node; no file system, no
# exceptions, the page script appended after the module's factory.
target_link_options(quiral_web PRIVATE
  --bind
  -sMODULARIZE=1 -sEXPORT_NAME=CriarQuiral
  -sENVIRONMENT=web,node
  -sALLOW_MEMORY_GROWTH=1
  -sFILESYSTEM=0
  -sDYNAMIC_EXECUTION=0
  "SHELL:--extern-post-js ${pagina_js}")

set(arquivos_do_site
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/index.html
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/quiral.css
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/quiral.webmanifest
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/quiral.en.webmanifest
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/quiral.es.webmanifest
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/serie.js
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/idioma.js
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/partitura.js
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/pratica.js
  ${PROJECT_SOURCE_DIR}/app/quiral.svg)
# The help is the desktop's, in every language, with the parts that differ
# on the page.  Its examples are quiral-cli's answers, and this build has no
# terminal program: a native one answers (scripts/web.sh builds it first).
set(QUIRAL_CLI_NATIVO "" CACHE FILEPATH "A native quiral-cli, which answers the examples of the help")
if(NOT EXISTS "${QUIRAL_CLI_NATIVO}")
  message(FATAL_ERROR "QUIRAL_CLI_NATIVO=\"${QUIRAL_CLI_NATIVO}\": the web page's help needs a native quiral-cli "
                      "(build it first: cmake --build build --target quiral-cli, and give its path)")
endif()
quiral_paginas_de_ajuda(${QUIRAL_SITE_DIR} ${QUIRAL_CLI_NATIVO} web ajuda)
# The icons an installed page needs, drawn from the program's own.
set(icones)
foreach(lado 192 512)
  set(png ${QUIRAL_SITE_DIR}/quiral-${lado}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRAL_SITE_DIR}
    COMMAND ${QUIRAL_RSVG} -w ${lado} -h ${lado} -o ${png} ${PROJECT_SOURCE_DIR}/app/quiral.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/app/quiral.svg
    VERBATIM)
  list(APPEND icones ${png})
endforeach()

# What the service worker caches: what the page needs to work (the large
# icons only serve an installation, which fetches them itself).
set(nomes_em_cache index.html quiral.css quiral.webmanifest quiral.en.webmanifest quiral.es.webmanifest quiral.svg quiral.js serie.js idioma.js partitura.js pratica.js quiral.wasm ajuda.html ajuda.en.html ajuda.es.html)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRAL_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${arquivos_do_site} ${QUIRAL_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -DSITE=${QUIRAL_SITE_DIR} -DMODELO=${CMAKE_CURRENT_SOURCE_DIR}/pagina/sw.js.in
          "-DARQUIVOS=${nomes_em_cache}" -P ${CMAKE_CURRENT_SOURCE_DIR}/GerarServico.cmake
  COMMAND ${QUIRAL_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/comprimir.mjs ${QUIRAL_SITE_DIR}
  DEPENDS quiral_web ${arquivos_do_site} ${ajuda} ${icones} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/sw.js.in
          ${CMAKE_CURRENT_SOURCE_DIR}/GerarServico.cmake ${CMAKE_CURRENT_SOURCE_DIR}/comprimir.mjs
  COMMENT "Site in ${QUIRAL_SITE_DIR}"
  VERBATIM)
